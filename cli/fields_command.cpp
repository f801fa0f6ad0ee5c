/*
 * Changes a database's field list by a series of options carried out in the order they were typed.
 * Run copies the columns into a CFieldList, applies each change to that copy and passes the result
 * to ChangeSchema once, so an error in a later option leaves the database's own columns as they
 * were. The order comes from the parser's parse_order, and a counter for each option finds its
 * next value in the vector it fills. Names and positions therefore refer to the list as the
 * earlier changes left it.
 */
#include "fields_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "cli_context.h"
#include "database_opener.h"
#include "field_definition.h"
#include "field_lookup.h"
#include "number_text.h"
#include "schema_rules.h"
#include "storable_text.h"
#include "tbl_database.h"
#include "text_rules.h"
#include "utf.h"
#include "value_conversion.h"

namespace tabellan::cli {

namespace {

constexpr const char* kName = "fields";

std::string Quoted(std::u16string_view s) {
    return '"' + U16ToUtf8(s) + '"';
}

CStatus Invalid(std::string message) {
    return {CStatus::ECode::kInvalidArgument, std::move(message)};
}

// The field list while the changes are made: each field a copy of its
// definition and, for a field the database has, its index there.
class CFieldList {
public:
    // The index stored with each copy travels with it through renames and moves, so the column its
    // values come from stays known.
    explicit CFieldList(const CTBLDatabase& db) : m_db(db) {
        for (int i = 0; i < db.Columns().GetColumnCount(); ++i)
            m_columns.push_back({i, *db.Columns().GetColumn(i)});
    }

    int Count() const { return static_cast<int>(m_columns.size()); }
    CTBLColumn& At(int i) { return m_columns[static_cast<size_t>(i)].column; }
    int Find(std::u16string_view name) const { return FindName(Names(), name); }
    std::string NameList() const {
        std::string list;
        for (const auto& name : Names())
            list += (list.empty() ? "" : ", ") + Quoted(name);
        return list;
    }
    // Ok when the name can be given to field `self` (-1: a new field).
    CStatus CheckName(std::u16string_view name, int self) const {
        // Names must differ by more than case, yet a field does not clash with itself: title can
        // be renamed to Title when self is its index.
        if (Trim(name).empty())
            return Invalid("The blank field must have a name.");
        if (CStatus status = CheckFieldName(m_db.CodePage(), name); !status.IsOk())
            return status;
        const auto names = Names();
        for (size_t i = 0; i < names.size(); ++i) {
            if (static_cast<int>(i) != self && EqualsIgnoreCase(names[i], name))
                return Invalid("there is a field " + Quoted(names[i]) + " already");
        }
        return CStatus::Ok();
    }
    // The index of the field the text names, or why there is none.
    CStatus Field(const std::string& text, int& index) const {
        index = Find(Utf8ToU16(text));
        if (index < 0)
            return Invalid("\"" + text + "\" names no field; the fields are " + NameList());
        return CStatus::Ok();
    }

    // at counts from 0 and may equal Count(), which appends. The -1 marks a field that has no
    // values in the database yet.
    void Insert(int at, CTBLColumn column) {
        m_columns.insert(m_columns.begin() + at, CSchemaColumn{-1, std::move(column)});
    }
    void Remove(int i) { m_columns.erase(m_columns.begin() + i); }
    // to is the index the field ends up with, because it is applied after the erase: in A B C D,
    // Move(0, 2) first leaves B C D and then gives B C A D.
    void Move(int from, int to) {
        CSchemaColumn column = std::move(m_columns[static_cast<size_t>(from)]);
        m_columns.erase(m_columns.begin() + from);
        m_columns.insert(m_columns.begin() + to, std::move(column));
    }
    const std::vector<CSchemaColumn>& Columns() const { return m_columns; }

private:
    std::vector<std::u16string> Names() const {
        std::vector<std::u16string> names;
        for (const CSchemaColumn& c : m_columns)
            names.push_back(c.column.GetName());
        return names;
    }

    // Needed for the code page in CheckName; the database must outlive the list.
    const CTBLDatabase& m_db;
    std::vector<CSchemaColumn> m_columns;
};

}  // namespace

CFieldsCommand::CFieldsCommand()
    : CCommand(kName, "Add, rename, remove, retype or move fields; the records follow.") {}

void CFieldsCommand::AddOptions(CLI::App& command) {
    // Run reads the order of the options from here, so AddOptions must have been called before it;
    // until then the pointer is null.
    m_command = &command;
    command.add_option("FILE", m_file, "The database file")->required();
    auto add = [&](const char* name, std::vector<std::string>& to, const char* text,
                   const char* help) {
        // One value for each occurrence lets Run match the entries of parse_order to the values in
        // the vectors one to one.
        command.add_option(name, to, help)->allow_extra_args(false)->option_text(text);
    };
    add("--add", m_add, "NAME:TYPE[:OPTIONS]", "Add a field (at the end unless --at follows)");
    command.add_option("--at", m_at, "With --add: the new field's position, 1 for the first")
        ->allow_extra_args(false)
        ->option_text("N");
    add("--rename", m_rename, "OLD=NEW", "Give a field a new name");
    add("--remove", m_remove, "NAME", "Remove a field and its values");
    add("--type", m_type, "NAME:TYPE[:OPTIONS]",
        "Give a field another type or other options; its values are converted");
    add("--move", m_move, "NAME", "Move a field to the position --to gives");
    command.add_option("--to", m_to, "With --move: the field's new position, 1 for the first")
        ->allow_extra_args(false)
        ->option_text("N");
    command.footer(
        std::string(CFieldDefinition::Syntax()) +
        " Changed types convert the values: to Text the shown text; Checkbox to Number 1 or 0; "
        "Text or List to Date read in the order from= gives (default M/D/Y), to Time read as a "
        "time of day; a text that does not read becomes empty.");
}

int CFieldsCommand::Run(CCliContext& context) {
    CTBLDatabase db;
    CDatabaseOpener opener(context);
    const int status = opener.OpenForChange(m_file, db);
    if (status != kExitOk)
        return status;
    CFieldList list(db);
    // For --add X:Text --remove Y --add Z:Text the order is add, remove, add: next[0] goes from 0
    // to 2 and picks X:Text, then Z:Text, while next[2] picks Y.
    size_t next[7] = {};  // the next value of each option, in m_add … m_to order
    CLI::Option* const add = m_command->get_option("--add");
    CLI::Option* const at = m_command->get_option("--at");
    CLI::Option* const rename = m_command->get_option("--rename");
    CLI::Option* const remove = m_command->get_option("--remove");
    CLI::Option* const type = m_command->get_option("--type");
    CLI::Option* const move = m_command->get_option("--move");
    CLI::Option* const to = m_command->get_option("--to");
    const std::vector<CLI::Option*>& order = m_command->parse_order();
    bool changed = false;
    auto usage = [&](const std::string& message) { return context.UsageError(kName, message); };
    for (size_t k = 0; k < order.size(); ++k) {
        CLI::Option* const option = order[k];
        // The position that follows an --add or a --move, if any.
        auto position = [&](CLI::Option* which, std::vector<int>& values, int& value) {
            // Only the entry right after the current one counts. When it matches, k moves on, so
            // the loop does not meet --at or --to as an option of its own; otherwise value keeps
            // the default it came with.
            if (k + 1 < order.size() && order[k + 1] == which) {
                value = values[next[which == at ? 5 : 6]++];
                ++k;
                return true;
            }
            return false;
        };
        if (option == add) {
            const std::string& text = m_add[next[0]++];
            CFieldDefinition definition;
            if (CStatus s = definition.Parse(text); !s.IsOk())
                return usage("--add " + s.Message());
            if (CStatus s = list.CheckName(definition.Name(), -1); !s.IsOk())
                return usage("--add \"" + text + "\": " + s.Message());
            // Tested against the list as it stands now, so a --remove given earlier makes room for
            // a new field.
            if (list.Count() >= CColumnList::kMaxColumns)
                return usage("a database holds at most " +
                             std::to_string(CColumnList::kMaxColumns) + " fields");
            // Without --at the field goes to the end: with 4 fields n is 5 and Insert gets index
            // 4. --at may name that place too, hence a range up to Count() + 1.
            int n = list.Count() + 1;
            if (position(at, m_at, n) && (n < 1 || n > list.Count() + 1))
                return usage("--at " + std::to_string(n) + ": a position from 1 to " +
                             std::to_string(list.Count() + 1));
            CTBLColumn column(definition.Name());
            if (CStatus s = definition.ApplyTo(column, db.CodePage()); !s.IsOk())
                return usage("--add \"" + text + "\": " + s.Message());
            list.Insert(n - 1, std::move(column));
        } else if (option == rename) {
            const std::u16string text = Utf8ToU16(m_rename[next[1]++]);
            int f = -1;
            size_t eq = std::u16string::npos;
            // Each '=' is tried as the end of OLD, and the last one that leaves a known field
            // wins. For A=B=C with the fields A and A=B, OLD is A=B and NEW is C; with A alone,
            // NEW is B=C.
            for (size_t e = text.find(u'='); e != std::u16string::npos;
                 e = text.find(u'=', e + 1)) {
                const int found = list.Find(std::u16string_view(text).substr(0, e));
                if (found >= 0) {
                    f = found;
                    eq = e;
                }
            }
            if (f < 0)
                return usage("--rename " + Quoted(text) +
                             " is not OLD=NEW with OLD one of the fields: " + list.NameList());
            const std::u16string name = text.substr(eq + 1);
            if (CStatus s = list.CheckName(name, f); !s.IsOk())
                return usage("--rename " + Quoted(text) + ": " + s.Message());
            list.At(f).SetName(name);
        } else if (option == remove) {
            int f = -1;
            if (CStatus s = list.Field(m_remove[next[2]++], f); !s.IsOk())
                return usage("--remove " + s.Message());
            // The entry takes its index in the database with it, so nothing in the final list
            // refers to the old values.
            list.Remove(f);
        } else if (option == type) {
            const std::string& text = m_type[next[3]++];
            CFieldDefinition definition;
            int f = -1;
            if (CStatus s = definition.Parse(text); !s.IsOk())
                return usage("--type " + s.Message());
            if (CStatus s = list.Field(U16ToUtf8(definition.Name()), f); !s.IsOk())
                return usage("--type " + s.Message());
            // Changes the entry in place, so its name and its index in the database stay. The name
            // in the definition serves only to find the field.
            if (CStatus s = definition.ApplyTo(list.At(f), db.CodePage()); !s.IsOk())
                return usage("--type \"" + text + "\": " + s.Message());
        } else if (option == move) {
            const std::string& text = m_move[next[4]++];
            int f = -1;
            if (CStatus s = list.Field(text, f); !s.IsOk())
                return usage("--move " + s.Message());
            int n = 0;
            // Unlike --add, a move has no default position, so a missing --to is an error.
            if (!position(to, m_to, n))
                return usage("--move \"" + text + "\" needs --to N right after it");
            // The field being moved is already in the count, so the last position is Count() and
            // not one more.
            if (n < 1 || n > list.Count())
                return usage("--to " + std::to_string(n) + ": a position from 1 to " +
                             std::to_string(list.Count()));
            list.Move(f, n - 1);
        } else if (option == at || option == to) {
            // Reached when no --add or --move took the option along, as in --at 2 --add X:Text.
            return usage(std::string(option == at ? "--at" : "--to") + " must follow " +
                         (option == at ? "--add" : "--move"));
        } else {
            // Anything else in the order, such as FILE, is no change and must not set changed.
            continue;
        }
        changed = true;
    }
    if (!changed)
        return usage("give at least one change: --add, --rename, --remove, --type or --move");
    // Checked only after the last option, so the list may be empty in between: removing the sole
    // field and then adding one is accepted.
    if (list.Count() == 0)
        return context.FileError(m_file, "Please define at least one column.");

    // Say what a type change does: one or two values before and after (a
    // Number 256 becomes a date), and how many texts do not read as the new
    // type.
    for (const CSchemaColumn& c : list.Columns()) {
        // The final type is compared with the one in the database, so Text to Date and back to
        // Text gives no warning. New fields are ruled out first, as -1 is no column index. The
        // loop has to run before ChangeSchema, while db still holds the old types and values.
        if (c.keptIndex < 0 || db.Columns().GetColumn(c.keptIndex)->GetType() == c.column.GetType())
            continue;
        std::string changes;
        for (const CConversionSample& sample : ConversionSamples(db, c.keptIndex, c.column)) {
            changes +=
                (changes.empty() ? "" : ", ") + Quoted(sample.before) +
                (sample.after.empty() ? " becomes empty" : " becomes " + Quoted(sample.after));
        }
        if (!changes.empty())
            context.Warning(
                m_file, "\"" + U16ToUtf8(c.column.GetName()) + "\", " +
                            FieldTypeName(db.Columns().GetColumn(c.keptIndex)->GetType()) + " to " +
                            FieldTypeName(c.column.GetType()) + ": " + changes);
        if (const int emptied = CountValuesEmptied(db, c.keptIndex, c.column); emptied > 0)
            context.Warning(m_file,
                            Counted(emptied, "value", "values") + " of \"" +
                                U16ToUtf8(c.column.GetName()) +
                                (emptied == 1 ? "\" does not read as " : "\" do not read as ") +
                                FieldTypeName(c.column.GetType()) +
                                (emptied == 1 ? " and becomes empty" : " and become empty"));
    }
    // Comes before the schema change, so a failure here returns its exit code with the change not
    // made.
    if (const int kept = opener.KeepDamaged(m_file, db); kept != kExitOk)
        return kept;
    const CStatus schema = db.Schema().ChangeSchema(list.Columns());
    // Called before the status is tested, so it runs after a failed change as well.
    db.File().UnlockFile();
    if (!schema.IsOk())
        return context.FileError(m_file, schema.Message());
    return kExitOk;
}

}  // namespace tabellan::cli
