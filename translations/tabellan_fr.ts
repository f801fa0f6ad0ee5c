<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
</TS>
