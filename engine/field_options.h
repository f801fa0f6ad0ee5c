#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tabellan {

// Field type codes. Their order is also the order of the Field Type list.
enum EFieldType : int {
    kFieldText = 0,
    kFieldNumber = 1,
    kFieldSequence = 2,
    kFieldCheckbox = 3,
    kFieldDate = 4,
    kFieldTime = 5,
    kFieldList = 6,
    kFieldPhone = 7,
    kFieldEMail = 8,
    kFieldWebUrl = 9,
    kFieldNone = 10,  // no such column
};

constexpr int kFieldTypeCount = 10;

// "Text", "Number", … "Web URL"; empty for codes outside 0..9.
const char* FieldTypeName(int type);
// The type code of a name as FieldTypeName gives it, ignoring ASCII case; -1 if none.
int FieldTypeFromName(std::string_view name);

// Date orders of ParseDateText and of the Date options' convert-from order.
enum EDateOrder : int { kOrderMDY = 0, kOrderDMY = 1, kOrderYMD = 2 };

// Options of a column's type. Number, E-Mail and Web URL use this class
// itself; every other type has a subclass. Fresh options carry the defaults
// of their type.
class CFieldOptions {
public:
    explicit CFieldOptions(int type) : m_type(type) {}
    virtual ~CFieldOptions() = default;

    int GetType() const { return m_type; }
    // A copy of the same type and settings; the caller owns it.
    virtual std::unique_ptr<CFieldOptions> Clone() const {
        return std::unique_ptr<CFieldOptions>(new CFieldOptions(*this));
    }

    // Fresh options of the given type with its defaults (Text for codes
    // outside 0..9).
    static std::unique_ptr<CFieldOptions> Create(int type);

protected:
    CFieldOptions(const CFieldOptions&) = default;

private:
    int m_type;
};

template <typename Derived, int Type>
class CFieldOptionsOf : public CFieldOptions {
public:
    CFieldOptionsOf() : CFieldOptions(Type) {}
    std::unique_ptr<CFieldOptions> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

class CTextOptions : public CFieldOptionsOf<CTextOptions, kFieldText> {
public:
    int m_autoCapitalize = 1;
};

class CSequenceOptions : public CFieldOptionsOf<CSequenceOptions, kFieldSequence> {
public:
    int32_t m_nextValue = 1;
    int32_t m_increment = 1;
};

class CCheckboxOptions : public CFieldOptionsOf<CCheckboxOptions, kFieldCheckbox> {
public:
    int m_defaultChecked = 0;
};

class CDateOptions : public CFieldOptionsOf<CDateOptions, kFieldDate> {
public:
    int m_defaultCurrentDate = 0;
    // Not stored in the file: set by the Field Definitions editor to tell
    // ChangeSchema how to read dates out of text.
    int m_convertFrom = 0;
    int m_convertFromOrder = kOrderMDY;
};

class CTimeOptions : public CFieldOptionsOf<CTimeOptions, kFieldTime> {
public:
    int m_defaultCurrentTime = 0;
};

class CListOptions : public CFieldOptionsOf<CListOptions, kFieldList> {
public:
    std::vector<std::u16string> m_items;
};

class CPhoneOptions : public CFieldOptionsOf<CPhoneOptions, kFieldPhone> {};

}  // namespace tabellan
