/*
 * Holds a field's name, width and type options, and gives new records their starting values. The
 * options object alone decides the type, so changing the type means replacing that object. An edit
 * runs from BeginEdit to CancelEdit or EndEdit, with a second set of name and options kept beside
 * the live one.
 */
#include "tbl_column.h"

#include "calendar.h"
#include "number_text.h"
#include "text_rules.h"

namespace tabellan {

CTBLColumn::CTBLColumn(std::u16string name)
    : m_options(CFieldOptions::Create(kFieldText)), m_name(std::move(name)) {}

CTBLColumn::~CTBLColumn() = default;

CTBLColumn::CTBLColumn(const CTBLColumn& other)
    : m_removed(other.m_removed),
      m_width(other.m_width),
      m_options(other.m_options ? other.m_options->Clone() : CFieldOptions::Create(kFieldText)),
      m_name(other.m_name),
      m_keptOptions(other.m_keptOptions ? other.m_keptOptions->Clone() : nullptr),
      m_keptName(other.m_keptName) {}

CTBLColumn& CTBLColumn::operator=(const CTBLColumn& other) {
    if (this != &other) {
        // The clones are made before this column changes, so an exception while copying leaves it
        // as it was. The move below uses the defaulted move assignment and does not recurse.
        CTBLColumn copy(other);
        *this = std::move(copy);
    }
    return *this;
}

int CTBLColumn::GetType() const {
    return m_options ? m_options->GetType() : kFieldText;
}

void CTBLColumn::SetType(int type) {
    // Setting the same type again must keep the options' settings, such as a Sequence's next
    // number.
    if (m_options && m_options->GetType() == type)
        return;
    m_options = CFieldOptions::Create(type);
}

void CTBLColumn::SetOptions(std::unique_ptr<CFieldOptions> options) {
    if (options)
        m_options = std::move(options);
}

void CTBLColumn::BeginEdit() {
    m_keptName = m_name;
    m_keptOptions = m_options->Clone();
}

void CTBLColumn::CancelEdit() {
    // The kept options mark a running edit; the kept name cannot, since an empty name is possible.
    if (!m_keptOptions)
        return;
    // The move leaves m_keptOptions null, so a second CancelEdit does nothing.
    m_options = std::move(m_keptOptions);
    m_name = m_keptName;
}

int CTBLColumn::GetSavedType() const {
    return m_keptOptions ? m_keptOptions->GetType() : kFieldText;
}

void CTBLColumn::EndEdit() {
    m_keptOptions.reset();
    m_keptName.clear();
}

std::u16string CTBLColumn::NewRecordValue() const {
    if (const auto* o = OptionsAs<CSequenceOptions>())
        return FormatInt(o->m_nextValue);
    if (const auto* o = OptionsAs<CCheckboxOptions>())
        return o->m_defaultChecked ? u"true" : u"false";
    if (const auto* o = OptionsAs<CDateOptions>())
        return o->m_defaultCurrentDate ? FormatInt(TodayDays1904()) : std::u16string();
    if (const auto* o = OptionsAs<CTimeOptions>())
        return o->m_defaultCurrentTime ? FormatInt(NowSecondsOfDay()) : std::u16string();
    return {};
}

void CTBLColumn::AutoCapitalize(std::u16string& value) const {
    const auto* text = OptionsAs<CTextOptions>();
    if (text && text->m_autoCapitalize != 0 && !value.empty())
        value[0] = ToUpperChar(value[0]);
}

}  // namespace tabellan
