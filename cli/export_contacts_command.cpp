/*
 * Opens the database FILE names, turns the --map texts into a contact builder and the --key texts
 * into field indexes, then opens the destination and hands the export a callback that makes the
 * contacts. Run keeps to this order, since fields can be looked up only in an open database and
 * the default key comes from the finished mappings. A step that fails ends Run with an exit code,
 * and a bad mapping or key does so before the destination is opened.
 */
#include "export_contacts_command.h"

#include <CLI/CLI.hpp>

#include "cli_context.h"
#include "database_opener.h"
#include "export/contact_builder.h"
#include "export/export_settings_keys.h"
#include "export/pim_session.h"
#include "export/record_export.h"
#include "field_lookup.h"
#include "pim_destination.h"
#include "tbl_database.h"
#include "utf.h"

namespace tabellan::cli {

namespace {

constexpr const char* kName = "export-contacts";

// Serves both the help footer and the --map error, so the two list the same names in the order
// ContactProperties gives them.
std::string PropertyNames() {
    std::string list;
    for (const auto& p : ContactProperties()) {
        if (!list.empty())
            list += ", ";
        list += p.name;
    }
    return list;
}

}  // namespace

CExportContactsCommand::CExportContactsCommand()
    : CCommand(kName, "Make a contact of each visible record, in a folder or on a server.") {}

void CExportContactsCommand::AddOptions(CLI::App& command) {
    command.add_option("FILE", m_file, "The database file")->required();
    // With allow_extra_args(false) each --map takes one value, so a FILE written after it is not
    // read as another mapping.
    command
        .add_option("--map", m_maps,
                    "A contact property and the field that fills it; repeat for each property")
        ->required()
        ->allow_extra_args(false)
        ->option_text("PROPERTY=FIELD");
    command
        .add_option("--to", m_to,
                    "A vdir folder (one .vcf file per contact), or the http(s) address of a "
                    "CardDAV address book")
        ->required()
        ->option_text("DEST");
    command
        .add_option("--key", m_keys,
                    "A field that identifies a record, so that its contact is updated when the "
                    "record changes; repeat for each (default: the fields of the mapped names)")
        ->allow_extra_args(false)
        ->option_text("FIELD");
    command.add_flag("--prune", m_prune,
                     "Remove the contacts this database's exports made whose record is gone");
    command.add_option("--user", m_user, "The user name on the server; the password is asked")
        ->option_text("NAME");
    m_net.AddTo(command, "Seconds a reply of the server may take in all", false);
    command.footer("Properties: " + PropertyNames() + ".");
}

int CExportContactsCommand::Run(CCliContext& context) {
    CTBLDatabase db;
    int status = CDatabaseOpener(context).Open(m_file, db);
    if (status != kExitOk)
        return status;
    CContactBuilder builder;
    for (const std::string& map : m_maps) {
        // The first '=' splits the text, so a field name may hold '=' itself: PROPERTY=A=B looks
        // up the field A=B. A text without '=' gets -1 and shares the error of an unknown
        // property.
        const size_t eq = map.find('=');
        const int property = eq == std::string::npos ? -1 : FindContactProperty(map.substr(0, eq));
        if (property < 0)
            return context.UsageError(kName, "--map \"" + map +
                                                 "\" is not PROPERTY=FIELD; the properties are " +
                                                 PropertyNames());
        const int field = FindFieldByName(db, Utf8ToU16(map.substr(eq + 1)));
        if (field < 0)
            return context.UsageError(kName, "--map \"" + map + "\" names no field of " + m_file +
                                                 "; the fields are " + FieldNameList(db));
        // A second mapping of a property is refused rather than replacing the first; one field may
        // still fill several properties.
        if (builder.Field(property) >= 0)
            return context.UsageError(kName, std::string("the property ") +
                                                 ContactProperties()[property].name +
                                                 " is mapped twice");
        builder.SetField(property, field);
    }
    // Must follow the loop above, as the default is taken from the mapped fields. Fields given
    // with --key replace it and are not added to it.
    std::vector<int> key = builder.DefaultKey();
    if (!m_keys.empty()) {
        key.clear();
        for (const std::string& name : m_keys) {
            const int field = FindFieldByName(db, Utf8ToU16(name));
            if (field < 0)
                return context.UsageError(kName, "--key \"" + name + "\" names no field of " +
                                                     m_file + "; the fields are " +
                                                     FieldNameList(db));
            key.push_back(field);
        }
    }
    // When no store comes back, status holds the exit code to return.
    auto store = CPimDestination::Open(context, kName, m_to, EPimKind::kContacts, m_user,
                                       m_net.Settings(CExportSettingsKeys::kNetPrefix), status);
    if (!store)
        return status;
    // The callback refers to db, builder and key, which are locals of Run, so it is usable only
    // while this call lasts.
    return CPimDestination::Export(
        context, m_file, m_to, *store, db.File().GetName(), "contact", [&](CPimSession& session) {
            return CRecordExport::Contacts(session, db, builder, key, m_prune);
        });
}

}  // namespace tabellan::cli
