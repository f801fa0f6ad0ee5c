#pragma once

#include <memory>
#include <string>

#include "field_options.h"

namespace tabellan {

// One field definition of a database: name, display width, type options and,
// while the Field Definitions editor runs, a kept copy of name and options.
// A value type: copies are deep (the options are cloned). The database's own
// columns are read-only to callers; an editor works on copies and hands them
// to ChangeSchema.
class CTBLColumn {
public:
    static constexpr int kDefaultWidth = 80;

    // A Text column (auto-capitalize on) with the given name.
    explicit CTBLColumn(std::u16string name = {});
    virtual ~CTBLColumn();
    CTBLColumn(const CTBLColumn& other);
    CTBLColumn& operator=(const CTBLColumn& other);
    CTBLColumn(CTBLColumn&&) noexcept = default;
    CTBLColumn& operator=(CTBLColumn&&) noexcept = default;

    const std::u16string& GetName() const { return m_name; }
    void SetName(std::u16string name) { m_name = std::move(name); }
    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    bool IsRemoved() const { return m_removed != 0; }
    void SetRemoved(bool removed) { m_removed = removed ? 1 : 0; }

    // Type code of the options (0 when there are none).
    int GetType() const;
    // Replaces the options by fresh ones of the type, unless they already have it.
    void SetType(int type);
    // Never null.
    CFieldOptions& GetOptions() { return *m_options; }
    const CFieldOptions& GetOptions() const { return *m_options; }
    // The options as their subclass, or null when the column has another type.
    template <typename T>
    T* OptionsAs() {
        return dynamic_cast<T*>(m_options.get());
    }
    template <typename T>
    const T* OptionsAs() const {
        return dynamic_cast<const T*>(m_options.get());
    }
    // Takes ownership; null is ignored.
    void SetOptions(std::unique_ptr<CFieldOptions> options);

    // The stored value a new record starts with in this field: a Sequence
    // its next number (the caller moves the number on), a Checkbox, Date or
    // Time the default its options ask for (today, now), others empty.
    std::u16string NewRecordValue() const;
    // A value typed into this field for a new record, as it is stored: a
    // Text field with auto-capitalize on gets its very first character
    // upper-cased (a text that begins with a blank stays as it is; an empty
    // one stays empty). Values of other fields, and of records that exist
    // already, are stored as typed.
    void AutoCapitalize(std::u16string& value) const;

    // Keeps the name and a copy of the options.
    void BeginEdit();
    // Puts the kept name and options back, if any were kept.
    void CancelEdit();
    // Type of the kept options, 0 when none are kept.
    int GetSavedType() const;
    const CFieldOptions* GetSavedOptions() const { return m_keptOptions.get(); }
    const std::u16string& GetSavedName() const { return m_keptName; }
    // Forgets the kept copy.
    void EndEdit();

private:
    int m_removed = 0;
    int m_width = kDefaultWidth;
    std::unique_ptr<CFieldOptions> m_options;
    std::u16string m_name;
    std::unique_ptr<CFieldOptions> m_keptOptions;
    std::u16string m_keptName;
};

}  // namespace tabellan
