<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CCsvTransfer</name>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFieldEditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFieldTypeNames</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web URL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRecordForm</name>
    <message>
        <source>The field &quot;%1&quot; cannot hold %2: the database&apos;s code page (%3) has no place for them. Change them to store the record.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Olive Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue-grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey - 40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey - 50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skyblue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pale green </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pale turquoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tabellan, the flat-file database manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A database file (.pdb) to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder of databases to list (default: your documents folder).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the program at this scale factor (1 to 4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show the start-up screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render the main screens to PNG files in dir.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CAboutDlg</name>
    <message>
        <source>About Tabellan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CChangePasswordDlg</name>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retype New:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you have entered does not match the database password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new passwords are different.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CCheckboxOptionsPage</name>
    <message>
        <source>Default as checked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CColourPicker</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CColourPopup</name>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CCreateDatabaseDlg</name>
    <message>
        <source>Create Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Database Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CDatabaseInfoDlg</name>
    <message>
        <source>Database Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CDateOptionsPage</name>
    <message>
        <source>Default as current date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert from</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CDesktopHandlers</name>
    <message>
        <source>No mail program is set up to write this e-mail. Install one (such as Thunderbird or Evolution) and make it the desktop&apos;s program for e-mail links.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser is set up to open this page. Install one (such as Firefox or Chromium), or name one in the BROWSER environment variable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program is set up to open this link. Install one that handles &quot;%1:&quot; links.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CDialNumberDlg</name>
    <message>
        <source>Dial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Phone Column to Dial</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CDocListWnd</name>
    <message>
        <source>All Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No databases in %1.

Tap New to create one, or Open to open a database file from another folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CEditRecordDlg</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commit current record?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this record?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to this record?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CEnterLockPasswordDlg</name>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Database Info Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have entered an incorrect password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CEnterPasswordDlg</name>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This database is locked. Please enter the password to view its contents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you have entered does not match the database password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CExportContactsDlg</name>
    <message>
        <source>You must select at least one field to export to contacts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CFieldDefsDlg</name>
    <message>
        <source>Field Definitions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A database can have at most %1 fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read as dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read as times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be converted to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 values of %3 %4 and will be emptied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please define at least one column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The blank field must have a name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CFieldTypeDlg</name>
    <message>
        <source>Field Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CFilterDlg</name>
    <message>
        <source>Filter Records</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CFilterPage</name>
    <message>
        <source>Filter %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combine Filters As:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and (match all)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or (match any)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Filter On:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtered records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Fields</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CFindDlg</name>
    <message>
        <source>Find Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Field:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Fields</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CImportCsvDlg</name>
    <message>
        <source>Import CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields and their types:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of field %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of field %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for the new database (without &quot;/&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field %1 has no name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field name &quot;%1&quot; is used twice.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CListItemsPage</name>
    <message>
        <source>List Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A list item cannot be empty. Type its text or delete it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CMailLinkButton</name>
    <message>
        <source>Send e-mail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CMainFrame</name>
    <message>
        <source>&amp;Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Pass&amp;word...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Field Definitions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Ca&amp;lendar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to C&amp;ontacts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bottom of Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Top of Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;epeat Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;lter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tabellan...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send via &amp;E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send via In&amp;frared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Download Database ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CMenuListCtrl</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::COptionsDlg</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display dates in long format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On select, go to Edit View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CPhoneDialer</name>
    <message>
        <source>Device does not support automated dialing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone DLL has been modified on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Failed! Return Code: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Phone columns in this record.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CPhoneLinkButton</name>
    <message>
        <source>Dial</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CPocketOutlook</name>
    <message>
        <source>CPocketOutlook constructor Failed!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not log on to Pocket Outlook!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CPreferencesDlg</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save New Databases to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Results on Remote Queries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Record Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternating Row Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for the documents folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the document list looks for databases. Empty: your documents folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale factor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1 to %2; applies from the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must match the handheld&apos;s code page. Applies to the databases opened from now on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialer command:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number is added as the last argument. Empty: the desktop&apos;s handler of phone links.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage card %1(if available)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a single-byte code page: databases are read as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The documents folder must be the full path of a folder that exists, or empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a scale factor between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dialer program &quot;%1&quot; cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CRecordForm</name>
    <message>
        <source>Dial %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CRecordListCommands</name>
    <message>
        <source>The clipboard holds no text to paste as records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds only the field names: there are no records to paste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was pasted: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system cannot send files by infrared. Files can be sent to nearby devices over Bluetooth once bluetooth-sendto is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Bluetooth file sender could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system cannot send files by e-mail: xdg-email is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system cannot send files by e-mail: no mail program is set up. Install one (such as Thunderbird or Evolution) and make it the desktop&apos;s program for e-mail links.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail program could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo (a password change cannot be undone)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (the password change stays)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; is about to be moved to the trash.  Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; is about to be deleted.  Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file could not be moved to the trash. Check the file permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file could not be deleted. Check the file permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export all records, including the %1 that the filter hides?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end of the database has been reached. Continue from the top of the database?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CSaveToPathDlg</name>
    <message>
        <source>Save to Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Memory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CSequenceOptionsPage</name>
    <message>
        <source>First Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value Increment:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CSingleInstance</name>
    <message>
        <source>Tabellan is already running but does not answer. Wait for it to respond, or end it, and start Tabellan again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CSortDlg</name>
    <message>
        <source>Sort Records</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CSortKeysPage</name>
    <message>
        <source>Primary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tertiary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(None)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CSpinControl</name>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CTabellanApp</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabellan Files (*.pdb);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CTabellanDoc</name>
    <message>
        <source>%1 damaged records could not be read; a change saved to this file will leave them out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CTabellanView</name>
    <message>
        <source>

Replace the file with the database as shown here? No reads the file again and drops your last change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Save all the same? The file as it is now is kept as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Try to save again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the database in another folder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this record?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete these %1 records?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CTextOptionsPage</name>
    <message>
        <source>Auto capitalize first word</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CTimeOptionsPage</name>
    <message>
        <source>Default as current time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CTitleBanner</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::CWebLinkButton</name>
    <message>
        <source>Open in browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only web addresses that begin with http:// or https:// can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a web address that can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabellan::IHelpViewer</name>
    <message>
        <source>The help cannot be shown: no web browser is set up to open it. Install one (such as Firefox or Chromium), or name one in the BROWSER environment variable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help cannot be shown: its pages are not installed. Reinstall Tabellan, or set TABELLAN_HELP_DIR to the folder holding Tabellan.htm.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>undo</name>
    <message>
        <source>New Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field Definitions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Width</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
