<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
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
    <name>tabellan::CPhoneLinkButton</name>
    <message>
        <source>Dial</source>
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
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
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
</context>
</TS>
