#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "status.h"

namespace tabellan {
class CCodePage;
class CTBLColumn;
}  // namespace tabellan

namespace tabellan::cli {

// A field written on the command line as NAME:TYPE[:OPTIONS]. TYPE is a
// type name (Text, Number, Sequence, Checkbox, Date, Time, List, Phone,
// E-Mail, Web URL; any case); NAME may hold ':' as long as what follows it
// is no type name. OPTIONS are comma-separated:
//   width=N                  display width (every type; new fields 80)
//   cap, nocap               Text: capitalize the first word of new records
//   start=N, step=N          Sequence: next value and increment
//   checked, nochecked       Checkbox: new records checked
//   today, notoday           Date: new records get the current date
//   from=M/D/Y|D.M.Y|Y-M-D   Date: how text read as a date is ordered
//   now, nonow               Time: new records get the current time
//   items=A;B;C              List: the items (last, it takes the rest)
// Options not given keep the column's own (a fresh column: its type's
// defaults).
class CFieldDefinition {
public:
    // The text shown in --help for the option syntax.
    static const char* Syntax();

    // Reads the text; kInvalidArgument with the reason (UTF-8).
    CStatus Parse(std::string_view text);

    const std::u16string& Name() const { return m_name; }
    int Type() const { return m_type; }
    // Gives the column the type (fresh options when the type changes) and
    // the options. Refuses (CheckListItem's status) an item that cannot be
    // stored in the code page, and then changes nothing.
    CStatus ApplyTo(CTBLColumn& column, const CCodePage& cp) const;

private:
    CStatus ReadOption(std::string_view option);

    std::u16string m_name;
    int m_type = 0;
    std::string m_options;  // the OPTIONS part, checked by Parse
    // Parsed options; -1 / unset when not given.
    int m_width = -1;
    int m_flag = -1;  // cap / checked / today / now
    bool m_hasStart = false, m_hasStep = false, m_hasItems = false;
    int32_t m_start = 0, m_step = 0;
    int m_order = -1;
    std::u16string m_items;
};

}  // namespace tabellan::cli
