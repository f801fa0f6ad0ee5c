/*
 * Exports the records of a database as appointments to a folder or a calendar server. Run opens
 * the database, turns the field names given as options into field indexes in a
 * CAppointmentBuilder, opens the destination, and passes CPimDestination::Export a callback that
 * does the record export within a session. Field names can be looked up only once the database is
 * open, and they are all checked before the destination is opened, so a misspelt name ends the
 * command before that.
 */
#include "export_calendar_command.h"

#include <CLI/CLI.hpp>

#include "cli_context.h"
#include "database_opener.h"
#include "export/appointment_builder.h"
#include "export/export_settings_keys.h"
#include "export/pim_session.h"
#include "export/record_export.h"
#include "field_lookup.h"
#include "pim_destination.h"
#include "tbl_database.h"
#include "utf.h"

namespace tabellan::cli {

namespace {

constexpr const char* kName = "export-calendar";

}  // namespace

CExportCalendarCommand::CExportCalendarCommand()
    : CCommand(kName, "Make an appointment of each visible record, in a folder or on a server.") {}

void CExportCalendarCommand::AddOptions(CLI::App& command) {
    command.add_option("FILE", m_file, "The database file")->required();
    command.add_option("--date", m_date, "The field that gives the day")
        ->required()
        ->option_text("FIELD");
    command.add_option("--start", m_start, "The field that gives the start time")
        ->option_text("FIELD");
    command.add_option("--end", m_end, "The field that gives the end time")->option_text("FIELD");
    // Each --notes takes one value, so a second field needs the option again: "--notes Phone
    // --notes Street" gives two entries, kept in that order.
    command.add_option("--notes", m_notes, "A field whose name and text go into the notes")
        ->allow_extra_args(false)
        ->option_text("FIELD");
    command
        .add_option("--subject", m_subject,
                    "The field whose text is the subject (default: the database's name)")
        ->option_text("FIELD");
    command.add_flag("--yearly", m_yearly,
                     "Repeat each appointment every year (birthdays, anniversaries)");
    command
        .add_option("--key", m_keys,
                    "A field that identifies a record, so that its appointment is updated when "
                    "the record changes; repeat for each (default: the date and the subject)")
        ->allow_extra_args(false)
        ->option_text("FIELD");
    command.add_flag("--prune", m_prune,
                     "Remove the appointments this database's exports made whose record is gone");
    command
        .add_option("--to", m_to,
                    "A vdir folder (one .ics file per appointment), or the http(s) address of a "
                    "CalDAV calendar")
        ->required()
        ->option_text("DEST");
    command.add_option("--user", m_user, "The user name on the server; the password is asked")
        ->option_text("NAME");
    m_net.AddTo(command, "Seconds a reply of the server may take in all", false);
    command.footer(
        "Without --start and --end the appointments last all day. With only --start they end "
        "at midnight; an end before the start is on the next day.");
}

int CExportCalendarCommand::Run(CCliContext& context) {
    CTBLDatabase db;
    // Not const, because CPimDestination::Open below reports its failure through the same
    // variable.
    int status = CDatabaseOpener(context).Open(m_file, db);
    if (status != kExitOk)
        return status;
    CAppointmentBuilder builder;
    int badField = kExitOk;
    // Looks up one option's field and reports only the first name that fails: with both --date and
    // --start misspelt, the error names --date, since it is looked up first. A failed lookup still
    // returns its negative index, which may land in the builder or the key, so badField must be
    // checked before either is used.
    const auto field = [&](const std::string& option, const std::string& name) {
        const int found = FindFieldByName(db, Utf8ToU16(name));
        if (found < 0 && badField == kExitOk)
            badField =
                context.UsageError(kName, option + " \"" + name + "\" names no field of " + m_file +
                                              "; the fields are " + FieldNameList(db));
        return found;
    };
    builder.dateField = field("--date", m_date);
    // An empty name counts as an option not given and leaves the builder's own default in place.
    if (!m_start.empty())
        builder.startField = field("--start", m_start);
    if (!m_end.empty())
        builder.endField = field("--end", m_end);
    for (const std::string& name : m_notes)
        builder.notesFields.push_back(field("--notes", name));
    if (!m_subject.empty())
        builder.subjectField = field("--subject", m_subject);
    builder.yearly = m_yearly;
    std::vector<int> key;
    for (const std::string& name : m_keys)
        key.push_back(field("--key", name));
    // From here on every index in the builder and the key that came from an option names an
    // existing field.
    if (badField != kExitOk)
        return badField;
    // Fields given with --key replace the default key and are not added to it. The default is
    // asked of the builder, so this has to follow the setting of its date and subject fields.
    if (key.empty())
        key = builder.DefaultKey();
    // A null store means that the destination could not be opened, and status then holds the exit
    // status to return.
    auto store = CPimDestination::Open(context, kName, m_to, EPimKind::kCalendar, m_user,
                                       m_net.Settings(CExportSettingsKeys::kNetPrefix), status);
    if (!store)
        return status;
    // The callback holds db, builder and key by reference, so it may run only while this call
    // lasts.
    return CPimDestination::Export(context, m_file, m_to, *store, db.File().GetName(),
                                   "appointment", [&](CPimSession& session) {
                                       return CRecordExport::Appointments(
                                           session, db, builder, key, CRecordExport::kAllRecords,
                                           m_prune);
                                   });
}

}  // namespace tabellan::cli
