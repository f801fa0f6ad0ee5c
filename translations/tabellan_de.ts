<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CCsvTransfer</name>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>„%1“ kann nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n record exported to &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n Datensatz nach „%1“ exportiert.</numerusform>
            <numerusform>%n Datensatz nach „%1“ exportiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records exported to &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n Datensätze nach „%1“ exportiert.</numerusform>
            <numerusform>%n Datensätze nach „%1“ exportiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDesktopDownloadChoices</name>
    <message>
        <source>A file named &quot;%1&quot; already exists in this folder.
Replace it, keep both files, or skip this download?</source>
        <translation>In diesem Ordner gibt es schon eine Datei „%1“.
Ersetzen, beide Dateien behalten oder diesen Download überspringen?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>&amp;Beide behalten</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Überspringen</translation>
    </message>
</context>
<context>
    <name>CExportSummary</name>
    <message>
        <source>1 contact added</source>
        <translation>1 Kontakt hinzugefügt</translation>
    </message>
    <message>
        <source>%1 contacts added</source>
        <translation>%1 Kontakte hinzugefügt</translation>
    </message>
    <message>
        <source>1 appointment added</source>
        <translation>1 Termin hinzugefügt</translation>
    </message>
    <message>
        <source>%1 appointments added</source>
        <translation>%1 Termine hinzugefügt</translation>
    </message>
    <message>
        <source>1 record not exported:</source>
        <translation>1 Datensatz nicht exportiert:</translation>
    </message>
    <message>
        <source>%1 records not exported:</source>
        <translation>%1 Datensätze nicht exportiert:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>und %1 weitere.</translation>
    </message>
    <message>
        <source>, %1 updated</source>
        <translation>, %1 aktualisiert</translation>
    </message>
    <message>
        <source>, %1 unchanged</source>
        <translation>, %1 unverändert</translation>
    </message>
    <message>
        <source>, %1 removed</source>
        <translation>, %1 entfernt</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 übersprungen</translation>
    </message>
    <message>
        <source>1 record has the same key values as an earlier record; each is a contact of its own.</source>
        <translation>1 Datensatz hat dieselben Schlüsselwerte wie ein früherer; jeder wird ein eigener Kontakt.</translation>
    </message>
    <message>
        <source>%1 records have the same key values as an earlier record; each is a contact of its own.</source>
        <translation>%1 Datensätze haben dieselben Schlüsselwerte wie ein früherer; jeder wird ein eigener Kontakt.</translation>
    </message>
    <message>
        <source>1 record has the same key values as an earlier record; each is an appointment of its own.</source>
        <translation>1 Datensatz hat dieselben Schlüsselwerte wie ein früherer; jeder wird ein eigener Termin.</translation>
    </message>
    <message>
        <source>%1 records have the same key values as an earlier record; each is an appointment of its own.</source>
        <translation>%1 Datensätze haben dieselben Schlüsselwerte wie ein früherer; jeder wird ein eigener Termin.</translation>
    </message>
    <message>
        <source>1 contact not removed:</source>
        <translation>1 Kontakt nicht entfernt:</translation>
    </message>
    <message>
        <source>%1 contacts not removed:</source>
        <translation>%1 Kontakte nicht entfernt:</translation>
    </message>
    <message>
        <source>1 appointment not removed:</source>
        <translation>1 Termin nicht entfernt:</translation>
    </message>
    <message>
        <source>%1 appointments not removed:</source>
        <translation>%1 Termine nicht entfernt:</translation>
    </message>
    <message>
        <source>Cancelled: 1 record not sent:</source>
        <translation>Abgebrochen: 1 Datensatz nicht gesendet:</translation>
    </message>
    <message>
        <source>Cancelled: %1 records not sent:</source>
        <translation>Abgebrochen: %1 Datensätze nicht gesendet:</translation>
    </message>
    <message>
        <source>1 record not sent:</source>
        <translation>1 Datensatz nicht gesendet:</translation>
    </message>
    <message>
        <source>%1 records not sent:</source>
        <translation>%1 Datensätze nicht gesendet:</translation>
    </message>
</context>
<context>
    <name>CFieldEditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
</context>
<context>
    <name>CFieldTypeNames</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Folge</translation>
    </message>
    <message>
        <source>Checkbox</source>
        <translation>Kontrollkästchen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Web URL</source>
        <translation>Web-URL</translation>
    </message>
</context>
<context>
    <name>CMessageBox</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>CRecordForm</name>
    <message>
        <source>The field &quot;%1&quot; cannot hold %2: the database&apos;s code page (%3) has no place for them. Change them to store the record.</source>
        <translation>Das Feld „%1“ kann %2 nicht aufnehmen: Die Codepage der Datenbank (%3) hat dafür keinen Platz. Ändern Sie sie, um den Datensatz zu speichern.</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Dark Olive Green</source>
        <translation>Dunkles Olivgrün</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>Dunkles Blaugrün</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>Dunkelgelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Blue-grey</source>
        <translation>Blaugrau</translation>
    </message>
    <message>
        <source>Grey - 40</source>
        <translation>Grau 40 %</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Light orange</source>
        <translation>Hellorange</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limette</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Meergrün</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aquamarin</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Grey - 50</source>
        <translation>Grau 50 %</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Bright green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Skyblue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosé</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Hellbraun</translation>
    </message>
    <message>
        <source>Light yellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>Pale green </source>
        <translation>Blassgrün</translation>
    </message>
    <message>
        <source>Pale turquoise</source>
        <translation>Blasstürkis</translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation>Blassblau</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>contacts</name>
    <message>
        <source>Last Name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Middle Name:</source>
        <translation>2. Vorname:</translation>
    </message>
    <message>
        <source>Job Title:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Work Tel:</source>
        <translation>Tel. Arbeit:</translation>
    </message>
    <message>
        <source>Work Fax:</source>
        <translation>Fax Arbeit:</translation>
    </message>
    <message>
        <source>Work Addr:</source>
        <translation>Adr. Arbeit:</translation>
    </message>
    <message>
        <source>Work City:</source>
        <translation>Ort Arbeit:</translation>
    </message>
    <message>
        <source>Work State:</source>
        <translation>Land Arbeit:</translation>
    </message>
    <message>
        <source>Work Zip:</source>
        <translation>PLZ Arbeit:</translation>
    </message>
    <message>
        <source>Work Country:</source>
        <translation>Staat Arbeit:</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Mobile Tel:</source>
        <translation>Mobiltel.:</translation>
    </message>
    <message>
        <source>Web Page:</source>
        <translation>Webseite:</translation>
    </message>
    <message>
        <source>Office Loc:</source>
        <translation>Büro:</translation>
    </message>
    <message>
        <source>Home Tel:</source>
        <translation>Tel. privat:</translation>
    </message>
    <message>
        <source>Home Addr:</source>
        <translation>Adr. privat:</translation>
    </message>
    <message>
        <source>Home City:</source>
        <translation>Ort privat:</translation>
    </message>
    <message>
        <source>Home State:</source>
        <translation>Land privat:</translation>
    </message>
    <message>
        <source>Home Zip:</source>
        <translation>PLZ privat:</translation>
    </message>
    <message>
        <source>Home Country:</source>
        <translation>Staat privat:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Other Addr:</source>
        <translation>Adr. andere:</translation>
    </message>
    <message>
        <source>Other City:</source>
        <translation>Ort andere:</translation>
    </message>
    <message>
        <source>Other State:</source>
        <translation>Land andere:</translation>
    </message>
    <message>
        <source>Other Zip:</source>
        <translation>PLZ andere:</translation>
    </message>
    <message>
        <source>Other Country:</source>
        <translation>Staat andere:</translation>
    </message>
    <message>
        <source>Pager:</source>
        <translation>Pager:</translation>
    </message>
    <message>
        <source>Car Tel:</source>
        <translation>Autotel.:</translation>
    </message>
    <message>
        <source>Home Fax:</source>
        <translation>Fax privat:</translation>
    </message>
    <message>
        <source>Work2 Tel:</source>
        <translation>Tel. Arbeit 2:</translation>
    </message>
    <message>
        <source>Home2 Tel:</source>
        <translation>Tel. privat 2:</translation>
    </message>
    <message>
        <source>Radio Tel:</source>
        <translation>Funktel.:</translation>
    </message>
    <message>
        <source>E-Mail2:</source>
        <translation>E-Mail 2:</translation>
    </message>
    <message>
        <source>E-Mail3:</source>
        <translation>E-Mail 3:</translation>
    </message>
    <message>
        <source>Assistant:</source>
        <translation>Assistenz:</translation>
    </message>
    <message>
        <source>Assistant Tel:</source>
        <translation>Tel. Assistenz:</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>Geburtstag:</translation>
    </message>
    <message>
        <source>Anniversary:</source>
        <translation>Jahrestag:</translation>
    </message>
    <message>
        <source>Spouse:</source>
        <translation>Partner:</translation>
    </message>
    <message>
        <source>Children:</source>
        <translation>Kinder:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>No filename specified.</source>
        <translation>Kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>A database can have at most 255 fields.</source>
        <translation>Eine Datenbank kann höchstens 255 Felder haben.</translation>
    </message>
    <message>
        <source>No such field.</source>
        <translation>Dieses Feld gibt es nicht.</translation>
    </message>
    <message>
        <source>A field&apos;s type changes through the field definitions.</source>
        <translation>Der Typ eines Felds ändert sich über die Felddefinitionen.</translation>
    </message>
    <message>
        <source>There is no current record.</source>
        <translation>Es gibt keinen aktuellen Datensatz.</translation>
    </message>
    <message>
        <source>A Sequence field has come to the end of its numbers (2147483647, or -2147483648 counting down). Change its First Value or Value Increment in Field Definitions.</source>
        <translation>Ein Folge-Feld ist am Ende seiner Zahlen angekommen (2147483647, oder -2147483648 beim Abwärtszählen). Ändern Sie seinen Ersten Wert oder seine Schrittweite in den Felddefinitionen.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tabellan, the flat-file database manager.</source>
        <translation>Tabellan, die Verwaltung einfacher Tabellen-Datenbanken.</translation>
    </message>
    <message>
        <source>A database file (.pdb) to open.</source>
        <translation>Eine zu öffnende Datenbankdatei (.pdb).</translation>
    </message>
    <message>
        <source>The folder of databases to list (default: your documents folder).</source>
        <translation>Der Ordner der anzuzeigenden Datenbanken (sonst Ihr Dokumentordner).</translation>
    </message>
    <message>
        <source>Draw the program at this scale factor (1 to 4).</source>
        <translation>Das Programm in diesem Maßstab zeichnen (1 bis 4).</translation>
    </message>
    <message>
        <source>Do not show the start-up screen.</source>
        <translation>Den Startbildschirm nicht zeigen.</translation>
    </message>
    <message>
        <source>Render the main screens to PNG files in dir.</source>
        <translation>Die Hauptbildschirme als PNG-Dateien in dir zeichnen.</translation>
    </message>
</context>
<context>
    <name>tabellan::CAboutDlg</name>
    <message>
        <source>About Tabellan</source>
        <translation>Über Tabellan</translation>
    </message>
</context>
<context>
    <name>tabellan::CCataloguePreferencesPage</name>
    <message>
        <source>Catalogue server:</source>
        <translation>Katalogserver:</translation>
    </message>
    <message>
        <source>Download server:</source>
        <translation>Downloadserver:</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
</context>
<context>
    <name>tabellan::CChangePasswordDlg</name>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Altes Passwort:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>Retype New:</source>
        <translation>Neues wiederholen:</translation>
    </message>
    <message>
        <source>The password you have entered does not match the database password.</source>
        <translation>Das eingegebene Passwort stimmt nicht mit dem Passwort der Datenbank überein.</translation>
    </message>
    <message>
        <source>The new passwords are different.</source>
        <translation>Die neuen Passwörter stimmen nicht überein.</translation>
    </message>
</context>
<context>
    <name>tabellan::CChartDlg</name>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Field:</source>
        <translation>Feld:</translation>
    </message>
    <message>
        <source>Records per year</source>
        <translation>Datensätze je Jahr</translation>
    </message>
    <message>
        <source>Records per month</source>
        <translation>Datensätze je Monat</translation>
    </message>
    <message>
        <source>Count dates</source>
        <translation>Daten zählen</translation>
    </message>
    <message>
        <source>Save PNG...</source>
        <translation>PNG speichern...</translation>
    </message>
    <message>
        <source>Save SVG...</source>
        <translation>SVG speichern...</translation>
    </message>
    <message>
        <source>%1: records per value</source>
        <translation>%1: Datensätze je Wert</translation>
    </message>
    <message>
        <source>%1: records per range of values</source>
        <translation>%1: Datensätze je Wertebereich</translation>
    </message>
    <message>
        <source>%1: records per year</source>
        <translation>%1: Datensätze je Jahr</translation>
    </message>
    <message>
        <source>%1: records per month</source>
        <translation>%1: Datensätze je Monat</translation>
    </message>
    <message>
        <source>The database has no field to chart.</source>
        <translation>Die Datenbank hat kein Feld für ein Diagramm.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>The chart could not be saved as &quot;%1&quot;.</source>
        <translation>Das Diagramm ließ sich nicht als „%1“ speichern.</translation>
    </message>
    <message>
        <source>Save SVG</source>
        <translation>SVG speichern</translation>
    </message>
    <message>
        <source>Save PNG</source>
        <translation>PNG speichern</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>%1: records per %2 years</source>
        <translation>%1: Datensätze je %2 Jahre</translation>
    </message>
</context>
<context>
    <name>tabellan::CCheckboxOptionsPage</name>
    <message>
        <source>Default as checked</source>
        <translation>Standardmäßig angekreuzt</translation>
    </message>
</context>
<context>
    <name>tabellan::CColourPicker</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>tabellan::CColourPopup</name>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
</context>
<context>
    <name>tabellan::CCreateDatabaseDlg</name>
    <message>
        <source>Create Database</source>
        <translation>Datenbank anlegen</translation>
    </message>
    <message>
        <source>New Database Name:</source>
        <translation>Name der neuen Datenbank:</translation>
    </message>
</context>
<context>
    <name>tabellan::CDatabaseInfoDlg</name>
    <message>
        <source>Database Info</source>
        <translation>Datenbankinfo</translation>
    </message>
    <message>
        <source>Unlock Text</source>
        <translation>Text entsperren</translation>
    </message>
    <message>
        <source>Lock Text</source>
        <translation>Text sperren</translation>
    </message>
    <message>
        <source>Database information</source>
        <translation>Datenbankinformation</translation>
    </message>
    <message>
        <source>Text lock</source>
        <translation>Textsperre</translation>
    </message>
</context>
<context>
    <name>tabellan::CDateOptionsPage</name>
    <message>
        <source>Default as current date</source>
        <translation>Standardmäßig heutiges Datum</translation>
    </message>
    <message>
        <source>Convert from</source>
        <translation>Umwandeln aus</translation>
    </message>
</context>
<context>
    <name>tabellan::CDesktopHandlers</name>
    <message>
        <source>No mail program is set up to write this e-mail. Install one (such as Thunderbird or Evolution) and make it the desktop&apos;s program for e-mail links.</source>
        <translation>Kein Mailprogramm ist eingerichtet, um diese E-Mail zu schreiben. Installieren Sie eines (etwa Thunderbird oder Evolution) und machen Sie es zum Programm des Desktops für E-Mail-Links.</translation>
    </message>
    <message>
        <source>No web browser is set up to open this page. Install one (such as Firefox or Chromium), or name one in the BROWSER environment variable.</source>
        <translation>Kein Webbrowser ist eingerichtet, um diese Seite zu öffnen. Installieren Sie einen (etwa Firefox oder Chromium) oder nennen Sie einen in der Umgebungsvariablen BROWSER.</translation>
    </message>
    <message>
        <source>No program is set up to open this link. Install one that handles &quot;%1:&quot; links.</source>
        <translation>Kein Programm ist eingerichtet, um diesen Link zu öffnen. Installieren Sie eines, das „%1:“-Links öffnet.</translation>
    </message>
</context>
<context>
    <name>tabellan::CDialNumberDlg</name>
    <message>
        <source>Dial Number</source>
        <translation>Nummer wählen</translation>
    </message>
    <message>
        <source>Choose Phone Column to Dial</source>
        <translation>Zu wählende Telefonspalte</translation>
    </message>
</context>
<context>
    <name>tabellan::CDocListWnd</name>
    <message>
        <source>All Folders</source>
        <translation>Alle Ordner</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Datenbanken</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>No databases in %1.

Tap New to create one, or Open to open a database file from another folder.</source>
        <translation>Keine Datenbanken in %1.

Tippen Sie auf Neu, um eine anzulegen, oder auf Öffnen, um eine Datenbankdatei aus einem anderen Ordner zu öffnen.</translation>
    </message>
</context>
<context>
    <name>tabellan::CDownloadDlg</name>
    <message>
        <source>Downloading Files</source>
        <translation>Dateien werden geladen</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Wird vorbereitet</translation>
    </message>
    <message>
        <source>Downloading:</source>
        <translation>Wird geladen:</translation>
    </message>
    <message>
        <source>These files were not saved:</source>
        <translation>Diese Dateien wurden nicht gespeichert:</translation>
    </message>
    <message>
        <source>Download Complete.</source>
        <translation>Download abgeschlossen.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Wollen Sie den Download wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Cancelling download.</source>
        <translation>Download wird abgebrochen.</translation>
    </message>
    <message>
        <source>Please stand by.</source>
        <translation>Bitte warten.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1, file %2 of %3</source>
        <translation>%1, Datei %2 von %3</translation>
    </message>
    <message numerus="yes">
        <source>%n more not downloaded: the download was cancelled.</source>
        <translation>
            <numerusform>%n weitere Datei nicht heruntergeladen: Der Download wurde abgebrochen.</numerusform>
            <numerusform>%n weitere Dateien nicht heruntergeladen: Der Download wurde abgebrochen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more not downloaded.</source>
        <translation>
            <numerusform>%n weitere Datei nicht heruntergeladen.</numerusform>
            <numerusform>%n weitere Dateien nicht heruntergeladen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was downloaded.</source>
        <translation>Es wurde nichts heruntergeladen.</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 of %n files.</source>
        <translation>
            <numerusform>%1 von %n Datei gespeichert.</numerusform>
            <numerusform>%1 von %n Dateien gespeichert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabellan::CEditRecordDlg</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Export to Calendar</source>
        <translation>In Kalender exportieren</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Edit Record</source>
        <translation>Datensatz bearbeiten</translation>
    </message>
    <message>
        <source>Commit current record?</source>
        <translation>Aktuellen Datensatz übernehmen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this record?</source>
        <translation>Wollen Sie diesen Datensatz wirklich löschen?</translation>
    </message>
    <message>
        <source>Save the changes to this record?</source>
        <translation>Die Änderungen an diesem Datensatz speichern?</translation>
    </message>
    <message>
        <source>Record commands</source>
        <translation>Befehle für Datensätze</translation>
    </message>
</context>
<context>
    <name>tabellan::CEnterLockPasswordDlg</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Enter Database Info Password:</source>
        <translation>Passwort der Datenbankinfo:</translation>
    </message>
    <message>
        <source>You have entered an incorrect password.</source>
        <translation>Sie haben ein falsches Passwort eingegeben.</translation>
    </message>
</context>
<context>
    <name>tabellan::CEnterPasswordDlg</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>This database is locked. Please enter the password to view its contents.</source>
        <translation>Diese Datenbank ist gesperrt. Bitte geben Sie das Passwort ein, um ihren Inhalt zu sehen.</translation>
    </message>
    <message>
        <source>The password you have entered does not match the database password.</source>
        <translation>Das eingegebene Passwort stimmt nicht mit dem Passwort der Datenbank überein.</translation>
    </message>
</context>
<context>
    <name>tabellan::CExportCalendarDlg</name>
    <message>
        <source>Export to Calendar</source>
        <translation>In Kalender exportieren</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Endzeit:</translation>
    </message>
    <message>
        <source>Fields to Export:</source>
        <translation>Zu exportierende Felder:</translation>
    </message>
    <message>
        <source>Choose the field that gives the date.</source>
        <translation>Wählen Sie das Feld mit dem Datum.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a field of this database.</source>
        <translation>„%1“ ist kein Feld dieser Datenbank.</translation>
    </message>
    <message>
        <source>its date does not read as a date; skipped</source>
        <translation>sein Datum lässt sich nicht lesen; übersprungen</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Repeat Every Year</source>
        <translation>Jedes Jahr wiederholen</translation>
    </message>
    <message>
        <source>Identify Records By:</source>
        <translation>Datensätze erkennen an:</translation>
    </message>
    <message>
        <source>Remove appointments whose record is gone</source>
        <translation>Termine ohne Datensatz entfernen</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>Datenbankname</translation>
    </message>
    <message>
        <source>Choose at least one field that identifies a record.</source>
        <translation>Wählen Sie mindestens ein Feld, das einen Datensatz kennzeichnet.</translation>
    </message>
</context>
<context>
    <name>tabellan::CExportContactsDlg</name>
    <message>
        <source>You must select at least one field to export to contacts.</source>
        <translation>Wählen Sie mindestens ein Feld für den Export in die Kontakte.</translation>
    </message>
    <message>
        <source>Export to Contacts</source>
        <translation>In Kontakte exportieren</translation>
    </message>
    <message>
        <source>Identify Records By:</source>
        <translation>Datensätze erkennen an:</translation>
    </message>
    <message>
        <source>Remove contacts whose record is gone</source>
        <translation>Kontakte ohne Datensatz entfernen</translation>
    </message>
    <message>
        <source>Choose at least one field that identifies a record.</source>
        <translation>Wählen Sie mindestens ein Feld, das einen Datensatz kennzeichnet.</translation>
    </message>
</context>
<context>
    <name>tabellan::CExportPreferencesPage</name>
    <message>
        <source>Folders (vdir)</source>
        <translation>Ordner (vdir)</translation>
    </message>
    <message>
        <source>CardDAV/CalDAV server</source>
        <translation>CardDAV/CalDAV-Server</translation>
    </message>
    <message>
        <source>Export to:</source>
        <translation>Exportieren nach:</translation>
    </message>
    <message>
        <source>Contacts:</source>
        <translation>Kontakte:</translation>
    </message>
    <message>
        <source>Calendar:</source>
        <translation>Kalender:</translation>
    </message>
    <message>
        <source>Stored password kept</source>
        <translation>Gespeichertes Passwort bleibt</translation>
    </message>
    <message>
        <source>Address book:</source>
        <translation>Adressbuch:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Give the full path of a folder, such as %1.</source>
        <translation>Geben Sie den vollständigen Pfad eines Ordners an, etwa %1.</translation>
    </message>
</context>
<context>
    <name>tabellan::CFieldDateTimeCtrl</name>
    <message>
        <source>Has a date</source>
        <translation>Hat ein Datum</translation>
    </message>
    <message>
        <source>Has a time</source>
        <translation>Hat eine Uhrzeit</translation>
    </message>
</context>
<context>
    <name>tabellan::CFieldDefsDlg</name>
    <message>
        <source>Field Definitions</source>
        <translation>Felddefinitionen</translation>
    </message>
    <message>
        <source>Insert Field</source>
        <translation>Feld einfügen</translation>
    </message>
    <message>
        <source>Remove Field</source>
        <translation>Feld entfernen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>A database can have at most %1 fields.</source>
        <translation>Eine Datenbank kann höchstens %1 Felder haben.</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>cannot be read as dates</source>
        <translation>lassen sich nicht als Datum lesen</translation>
    </message>
    <message>
        <source>cannot be read as times</source>
        <translation>lassen sich nicht als Uhrzeit lesen</translation>
    </message>
    <message>
        <source>cannot be converted to %1</source>
        <translation>lassen sich nicht in %1 umwandeln</translation>
    </message>
    <message>
        <source>Please define at least one column.</source>
        <translation>Bitte legen Sie mindestens eine Spalte an.</translation>
    </message>
    <message>
        <source>The blank field must have a name.</source>
        <translation>Das leere Feld braucht einen Namen.</translation>
    </message>
    <message>
        <source>Field commands</source>
        <translation>Befehle für Felder</translation>
    </message>
    <message>
        <source>&quot;%1&quot; becomes empty</source>
        <translation>„%1“ wird leer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; becomes &quot;%2&quot;</source>
        <translation>„%1“ wird zu „%2“</translation>
    </message>
    <message>
        <source>%1, %2 to %3: %4.</source>
        <translation>%1, %2 zu %3: %4.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>cannot be read as a date</source>
        <translation>lässt sich nicht als Datum lesen</translation>
    </message>
    <message>
        <source>cannot be read as a time</source>
        <translation>lässt sich nicht als Uhrzeit lesen</translation>
    </message>
    <message numerus="yes">
        <source>%n value of %1 %2 and will be emptied.</source>
        <translation>
            <numerusform>%n Wert von %1 %2 und wird geleert.</numerusform>
            <numerusform>%n Wert von %1 %2 und wird geleert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values of %1 %2 and will be emptied.</source>
        <translation>
            <numerusform>%n Werte von %1 %2 und werden geleert.</numerusform>
            <numerusform>%n Werte von %1 %2 und werden geleert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Change the field types anyway?</source>
        <translation>Die Feldtypen trotzdem ändern?</translation>
    </message>
</context>
<context>
    <name>tabellan::CFieldTypeDlg</name>
    <message>
        <source>Field Type</source>
        <translation>Feldtyp</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>List item commands</source>
        <translation>Befehle für Listeneinträge</translation>
    </message>
</context>
<context>
    <name>tabellan::CFilterDlg</name>
    <message>
        <source>Filter Records</source>
        <translation>Datensätze filtern</translation>
    </message>
</context>
<context>
    <name>tabellan::CFilterPage</name>
    <message>
        <source>Filter %1:</source>
        <translation>Filter %1:</translation>
    </message>
    <message>
        <source>Combine Filters As:</source>
        <translation>Filter verknüpfen mit:</translation>
    </message>
    <message>
        <source>and (match all)</source>
        <translation>und (alle erfüllt)</translation>
    </message>
    <message>
        <source>or (match any)</source>
        <translation>oder (eines erfüllt)</translation>
    </message>
    <message>
        <source>Apply Filter On:</source>
        <translation>Filter anwenden auf:</translation>
    </message>
    <message>
        <source>All records</source>
        <translation>Alle Datensätze</translation>
    </message>
    <message>
        <source>Filtered records</source>
        <translation>Gefilterte Datensätze</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>All Fields</source>
        <translation>Alle Felder</translation>
    </message>
</context>
<context>
    <name>tabellan::CFindDlg</name>
    <message>
        <source>Find Record</source>
        <translation>Datensatz suchen</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>In Field:</source>
        <translation>Im Feld:</translation>
    </message>
    <message>
        <source>All Fields</source>
        <translation>Alle Felder</translation>
    </message>
</context>
<context>
    <name>tabellan::CImportCsvDlg</name>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>Database name:</source>
        <translation>Datenbankname:</translation>
    </message>
    <message>
        <source>Fields and their types:</source>
        <translation>Felder und ihre Typen:</translation>
    </message>
    <message>
        <source>Name of field %1</source>
        <translation>Name von Feld %1</translation>
    </message>
    <message>
        <source>Type of field %1</source>
        <translation>Typ von Feld %1</translation>
    </message>
    <message>
        <source>Field %1 has no name.</source>
        <translation>Feld %1 hat keinen Namen.</translation>
    </message>
    <message>
        <source>The field name &quot;%1&quot; is used twice.</source>
        <translation>Der Feldname „%1“ kommt zweimal vor.</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodierung:</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Vertical bar</source>
        <translation>Senkrechter Strich</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>First row names the fields</source>
        <translation>Erste Zeile nennt die Felder</translation>
    </message>
    <message>
        <source>First rows as they will be stored:</source>
        <translation>Erste Zeilen, wie sie gespeichert werden:</translation>
    </message>
    <message>
        <source>The file cannot be read this way: %1</source>
        <translation>Die Datei lässt sich so nicht lesen: %1</translation>
    </message>
</context>
<context>
    <name>tabellan::CListItemsPage</name>
    <message>
        <source>List Items</source>
        <translation>Listeneinträge</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>U&amp;mbenennen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>A list item cannot be empty. Type its text or delete it.</source>
        <translation>Ein Listeneintrag darf nicht leer sein. Geben Sie seinen Text ein oder löschen Sie ihn.</translation>
    </message>
</context>
<context>
    <name>tabellan::CMailLinkButton</name>
    <message>
        <source>Send e-mail</source>
        <translation>E-Mail senden</translation>
    </message>
</context>
<context>
    <name>tabellan::CMainFrame</name>
    <message>
        <source>&amp;Database</source>
        <translation>&amp;Datenbank</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation>&amp;Info...</translation>
    </message>
    <message>
        <source>Change Pass&amp;word...</source>
        <translation>Pass&amp;wort ändern...</translation>
    </message>
    <message>
        <source>&amp;Field Definitions...</source>
        <translation>&amp;Felddefinitionen...</translation>
    </message>
    <message>
        <source>Export to Ca&amp;lendar...</source>
        <translation>In &amp;Kalender exportieren...</translation>
    </message>
    <message>
        <source>Export to C&amp;ontacts...</source>
        <translation>In Ko&amp;ntakte exportieren...</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>Daten&amp;satz</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>&amp;Bottom of Database</source>
        <translation>&amp;Ende der Datenbank</translation>
    </message>
    <message>
        <source>&amp;Top of Database</source>
        <translation>&amp;Anfang der Datenbank</translation>
    </message>
    <message>
        <source>R&amp;epeat Find</source>
        <translation>Weiters&amp;uchen</translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Show &amp;All</source>
        <translation>Alle an&amp;zeigen</translation>
    </message>
    <message>
        <source>Fi&amp;lter...</source>
        <translation>&amp;Filtern...</translation>
    </message>
    <message>
        <source>&amp;Sort...</source>
        <translation>S&amp;ortieren...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;About Tabellan...</source>
        <translation>Ü&amp;ber Tabellan...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Send via &amp;E-mail</source>
        <translation>Per &amp;E-Mail senden</translation>
    </message>
    <message>
        <source>Send via In&amp;frared</source>
        <translation>Per &amp;Infrarot senden</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Toggle Filter</source>
        <translation>Filter ein/aus</translation>
    </message>
    <message>
        <source>Repeat Find</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Download Database ...</source>
        <translation>Datenbank &amp;herunterladen ...</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>CSV &amp;importieren...</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>&amp;Quick Search</source>
        <translation>S&amp;chnellsuche</translation>
    </message>
    <message>
        <source>C&amp;hart...</source>
        <translation>&amp;Diagramm...</translation>
    </message>
    <message>
        <source>Expor&amp;t PDF...</source>
        <translation>&amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>Pri&amp;nt...</source>
        <translation>Dr&amp;ucken...</translation>
    </message>
</context>
<context>
    <name>tabellan::CMenuListCtrl</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>tabellan::CNetworkSettingsBox</name>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Connect within:</source>
        <translation>Verbinden innerhalb:</translation>
    </message>
    <message>
        <source>Answer within:</source>
        <translation>Antwort innerhalb:</translation>
    </message>
    <message>
        <source>Download stalls after:</source>
        <translation>Download stockt nach:</translation>
    </message>
    <message>
        <source>System certificates</source>
        <translation>Systemzertifikate</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>CA-Datei</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>CA file:</source>
        <translation>CA-Datei:</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <translation>Zertifikate (*.pem *.crt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The CA file &quot;%1&quot; cannot be read.</source>
        <translation>Die CA-Datei „%1“ kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>tabellan::COptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Display dates in long format</source>
        <translation>Datum im langen Format zeigen</translation>
    </message>
    <message>
        <source>On select, go to Edit View</source>
        <translation>Bei Auswahl gleich bearbeiten</translation>
    </message>
</context>
<context>
    <name>tabellan::CPhoneDialer</name>
    <message>
        <source>Device does not support automated dialing.</source>
        <translation>Das Gerät unterstützt kein automatisches Wählen.</translation>
    </message>
    <message>
        <source>Phone DLL has been modified on this device.</source>
        <translation>Die Telefonbibliothek dieses Geräts wurde verändert.</translation>
    </message>
    <message>
        <source>Call Failed! Return Code: %1</source>
        <translation>Anruf fehlgeschlagen! Rückgabewert: %1</translation>
    </message>
    <message>
        <source>No Phone columns in this record.</source>
        <translation>Dieser Datensatz hat keine Telefonspalten.</translation>
    </message>
</context>
<context>
    <name>tabellan::CPhoneLinkButton</name>
    <message>
        <source>Dial</source>
        <translation>Wählen</translation>
    </message>
</context>
<context>
    <name>tabellan::CPocketOutlook</name>
    <message>
        <source>CPocketOutlook constructor Failed!!</source>
        <translation>Die Kontakt- und Kalenderablage ließ sich nicht anlegen!</translation>
    </message>
    <message>
        <source>Could not log on to Pocket Outlook!</source>
        <translation>Anmeldung an Kontakten und Kalender fehlgeschlagen!</translation>
    </message>
    <message>
        <source>%1 of %2 contacts done</source>
        <translation>%1 von %2 Kontakten erledigt</translation>
    </message>
    <message>
        <source>%1 of %2 appointments done</source>
        <translation>%1 von %2 Terminen erledigt</translation>
    </message>
    <message>
        <source>Exporting contacts...</source>
        <translation>Kontakte werden exportiert...</translation>
    </message>
    <message>
        <source>Exporting appointments...</source>
        <translation>Termine werden exportiert...</translation>
    </message>
</context>
<context>
    <name>tabellan::CPreferencesDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Preferences pages</source>
        <translation>Seiten der Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Save New Databases to:</source>
        <translation>Neue Datenbanken speichern in:</translation>
    </message>
    <message>
        <source>Max Results on Remote Queries</source>
        <translation>Höchstzahl Ergebnisse bei Online-Suchen</translation>
    </message>
    <message>
        <source>Confirm Record Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Alternating Row Color</source>
        <translation>Zeilen abwechselnd färben</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Weitere Farben...</translation>
    </message>
    <message>
        <source>Documents folder:</source>
        <translation>Dokumentordner:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Browse for the documents folder</source>
        <translation>Dokumentordner auswählen</translation>
    </message>
    <message>
        <source>Where the document list looks for databases. Empty: your documents folder.</source>
        <translation>Wo die Dokumentliste nach Datenbanken sucht. Leer: Ihr Dokumentordner.</translation>
    </message>
    <message>
        <source>Scale factor:</source>
        <translation>Maßstab:</translation>
    </message>
    <message>
        <source>From %1 to %2; applies from the next start.</source>
        <translation>Von %1 bis %2; gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Code page:</source>
        <translation>Codepage:</translation>
    </message>
    <message>
        <source>Must match the handheld&apos;s code page. Applies to the databases opened from now on.</source>
        <translation>Muss zur Codepage des Handhelds passen. Gilt für die ab jetzt geöffneten Datenbanken.</translation>
    </message>
    <message>
        <source>Dialer command:</source>
        <translation>Wählbefehl:</translation>
    </message>
    <message>
        <source>The number is added as the last argument. Empty: the desktop&apos;s handler of phone links.</source>
        <translation>Die Nummer wird als letztes Argument angehängt. Leer: das Programm des Desktops für Telefon-Links.</translation>
    </message>
    <message>
        <source>Main Memory</source>
        <translation>Hauptspeicher</translation>
    </message>
    <message>
        <source>Storage card %1(if available)</source>
        <translation>Speicherkarte %1 (falls vorhanden)</translation>
    </message>
    <message>
        <source>Not a single-byte code page: databases are read as %1.</source>
        <translation>Keine Ein-Byte-Codepage: Datenbanken werden als %1 gelesen.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>The documents folder must be the full path of a folder that exists, or empty.</source>
        <translation>Der Dokumentordner muss der vollständige Pfad eines vorhandenen Ordners sein oder leer bleiben.</translation>
    </message>
    <message>
        <source>Please enter a scale factor between %1 and %2.</source>
        <translation>Bitte geben Sie einen Maßstab zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>The dialer program &quot;%1&quot; cannot be found.</source>
        <translation>Das Wählprogramm „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Documents folder</source>
        <translation>Dokumentordner</translation>
    </message>
    <message>
        <source>Tabellan runs at %1 now (chosen by --scale or QT_SCALE_FACTOR at its start).</source>
        <translation>Tabellan läuft jetzt mit %1 (beim Start mit --scale oder QT_SCALE_FACTOR gewählt).</translation>
    </message>
</context>
<context>
    <name>tabellan::CRecordForm</name>
    <message>
        <source>Dial %1</source>
        <translation>%1 wählen</translation>
    </message>
    <message>
        <source>Write to %1</source>
        <translation>An %1 schreiben</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
</context>
<context>
    <name>tabellan::CRecordListCommands</name>
    <message>
        <source>The clipboard holds no text to paste as records.</source>
        <translation>Die Zwischenablage enthält keinen Text, der sich als Datensätze einfügen lässt.</translation>
    </message>
    <message>
        <source>The clipboard holds only the field names: there are no records to paste.</source>
        <translation>Die Zwischenablage enthält nur die Feldnamen: Es gibt keine Datensätze zum Einfügen.</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1.</source>
        <translation>Nichts wurde eingefügt: %1.</translation>
    </message>
    <message>
        <source>This system cannot send files by infrared. Files can be sent to nearby devices over Bluetooth once bluetooth-sendto is installed.</source>
        <translation>Dieses System kann keine Dateien per Infrarot senden. Sobald bluetooth-sendto installiert ist, lassen sich Dateien per Bluetooth an Geräte in der Nähe senden.</translation>
    </message>
    <message>
        <source>The Bluetooth file sender could not be started.</source>
        <translation>Das Bluetooth-Sendeprogramm ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>This system cannot send files by e-mail: xdg-email is not installed.</source>
        <translation>Dieses System kann keine Dateien per E-Mail senden: xdg-email ist nicht installiert.</translation>
    </message>
    <message>
        <source>This system cannot send files by e-mail: no mail program is set up. Install one (such as Thunderbird or Evolution) and make it the desktop&apos;s program for e-mail links.</source>
        <translation>Dieses System kann keine Dateien per E-Mail senden: Kein Mailprogramm ist eingerichtet. Installieren Sie eines (etwa Thunderbird oder Evolution) und machen Sie es zum Programm des Desktops für E-Mail-Links.</translation>
    </message>
    <message>
        <source>The mail program could not be started.</source>
        <translation>Das Mailprogramm ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>&amp;Undo (a password change cannot be undone)</source>
        <translation>&amp;Rückgängig (Passwortänderungen bleiben)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source> (the password change stays)</source>
        <translation> (die Passwortänderung bleibt)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; is about to be moved to the trash.  Are you sure?</source>
        <translation>Die Datenbank „%1“ wird gleich in den Papierkorb verschoben. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; is about to be deleted.  Are you sure?</source>
        <translation>Die Datenbank „%1“ wird gleich gelöscht. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>The database file could not be moved to the trash. Check the file permissions.</source>
        <translation>Die Datenbankdatei ließ sich nicht in den Papierkorb verschieben. Prüfen Sie die Dateirechte.</translation>
    </message>
    <message>
        <source>The database file could not be deleted. Check the file permissions.</source>
        <translation>Die Datenbankdatei ließ sich nicht löschen. Prüfen Sie die Dateirechte.</translation>
    </message>
    <message>
        <source>Export all records, including the %1 that the filter hides?</source>
        <translation>Alle Datensätze exportieren, auch die %1, die der Filter verbirgt?</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The end of the database has been reached. Continue from the top of the database?</source>
        <translation>Das Ende der Datenbank ist erreicht. Am Anfang der Datenbank weitersuchen?</translation>
    </message>
</context>
<context>
    <name>tabellan::CRecordListModel</name>
    <message>
        <source>Empty column</source>
        <translation>Leere Spalte</translation>
    </message>
</context>
<context>
    <name>tabellan::CRecordPrinter</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The list could not be printed: the printer did not start.</source>
        <translation>Die Liste ließ sich nicht drucken: Der Drucker startete nicht.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF could not be written: %1</source>
        <translation>Die PDF-Datei ließ sich nicht schreiben: %1</translation>
    </message>
</context>
<context>
    <name>tabellan::CRemoteDBInfoDlg</name>
    <message>
        <source>DB Search Info</source>
        <translation>DB-Suche: Info</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>tabellan::CRemoteResultsDlg</name>
    <message>
        <source>DB Search Results</source>
        <translation>DB-Suchergebnisse</translation>
    </message>
    <message>
        <source>Get Next Results</source>
        <translation>Nächste Ergebnisse</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>New Search</source>
        <translation>Neue Suche</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Size (KB)</source>
        <translation>Größe (KB)</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>nicht ausgewählt</translation>
    </message>
    <message>
        <source>, archive: Right opens it</source>
        <translation>, Archiv: Rechts öffnet es</translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 results.</source>
        <translation>%1 von %2 Ergebnissen geladen.</translation>
    </message>
    <message>
        <source>Author: </source>
        <translation>Autor: </translation>
    </message>
    <message>
        <source>Rating: </source>
        <translation>Bewertung: </translation>
    </message>
    <message>
        <source># Downloads: </source>
        <translation>Downloads: </translation>
    </message>
    <message>
        <source>Category: </source>
        <translation>Kategorie: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Beschreibung: </translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>Sprache: </translation>
    </message>
    <message>
        <source>Last Updated: </source>
        <translation>Zuletzt geändert: </translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>Notizen: </translation>
    </message>
    <message>
        <source>Opening the archive...</source>
        <translation>Archiv wird geöffnet...</translation>
    </message>
    <message>
        <source>Getting the next results...</source>
        <translation>Weitere Ergebnisse werden geholt...</translation>
    </message>
    <message>
        <source>Getting the information...</source>
        <translation>Informationen werden geholt...</translation>
    </message>
</context>
<context>
    <name>tabellan::CRemoteSearchDlg</name>
    <message>
        <source>Remote DB Search</source>
        <translation>Online-DB-Suche</translation>
    </message>
    <message>
        <source>Search Text</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>No results returned.</source>
        <translation>Keine Ergebnisse.</translation>
    </message>
    <message>
        <source>Searching the catalogue...</source>
        <translation>Katalog wird durchsucht...</translation>
    </message>
</context>
<context>
    <name>tabellan::CSaveToPathDlg</name>
    <message>
        <source>Save to Path</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Main Memory</source>
        <translation>Hauptspeicher</translation>
    </message>
</context>
<context>
    <name>tabellan::CSequenceOptionsPage</name>
    <message>
        <source>First Value:</source>
        <translation>Erster Wert:</translation>
    </message>
    <message>
        <source>Value Increment:</source>
        <translation>Schrittweite:</translation>
    </message>
</context>
<context>
    <name>tabellan::CServerPasswordDlg</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Server Password</source>
        <translation>Server-Passwort</translation>
    </message>
    <message>
        <source>The server %1 did not accept the password of %2. Enter the password to export again.</source>
        <translation>Der Server %1 hat das Passwort von %2 nicht angenommen. Geben Sie das Passwort ein, um erneut zu exportieren.</translation>
    </message>
    <message>
        <source>Keep in the keyring</source>
        <translation>Im Schlüsselbund aufbewahren</translation>
    </message>
</context>
<context>
    <name>tabellan::CSingleInstance</name>
    <message>
        <source>Tabellan is already running but does not answer. Wait for it to respond, or end it, and start Tabellan again.</source>
        <translation>Tabellan läuft schon, antwortet aber nicht. Warten Sie, bis es reagiert, oder beenden Sie es, und starten Sie Tabellan erneut.</translation>
    </message>
</context>
<context>
    <name>tabellan::CSortDlg</name>
    <message>
        <source>Sort Records</source>
        <translation>Datensätze sortieren</translation>
    </message>
</context>
<context>
    <name>tabellan::CSortKeysPage</name>
    <message>
        <source>Primary:</source>
        <translation>Erstens:</translation>
    </message>
    <message>
        <source>Secondary:</source>
        <translation>Zweitens:</translation>
    </message>
    <message>
        <source>Tertiary:</source>
        <translation>Drittens:</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Keines)</translation>
    </message>
</context>
<context>
    <name>tabellan::CSpinControl</name>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
</context>
<context>
    <name>tabellan::CTabellanApp</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Tabellan Files (*.pdb);;All Files (*)</source>
        <translation>Tabellan-Dateien (*.pdb);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>CSV-Dateien (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>tabellan::CTabellanDoc</name>
    <message numerus="yes">
        <source>%n damaged record could not be read; a change saved to this file will leave it out.</source>
        <translation>
            <numerusform>%n beschädigter Datensatz konnte nicht gelesen werden; eine gespeicherte Änderung lässt ihn weg.</numerusform>
            <numerusform>%n beschädigte Datensätze konnten nicht gelesen werden; eine gespeicherte Änderung lässt sie weg.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged records could not be read; a change saved to this file will leave them out.</source>
        <translation>
            <numerusform>%n beschädigter Datensatz konnte nicht gelesen werden; eine gespeicherte Änderung lässt ihn weg.</numerusform>
            <numerusform>%n beschädigte Datensätze konnten nicht gelesen werden; eine gespeicherte Änderung lässt sie weg.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabellan::CTabellanView</name>
    <message>
        <source>

Replace the file with the database as shown here? No reads the file again and drops your last change.</source>
        <translation>

Die Datei durch die hier gezeigte Datenbank ersetzen? Nein liest die Datei neu und verwirft Ihre letzte Änderung.</translation>
    </message>
    <message>
        <source>

Save all the same? The file as it is now is kept as &quot;%1&quot;.</source>
        <translation>

Trotzdem speichern? Die Datei in ihrem jetzigen Zustand wird als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>

Try to save again?</source>
        <translation>

Erneut speichern?</translation>
    </message>
    <message>
        <source>Save the database in another folder?</source>
        <translation>Die Datenbank in einem anderen Ordner speichern?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this record?</source>
        <translation>Wollen Sie diesen Datensatz wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete these %1 records?</source>
        <translation>Wollen Sie diese %1 Datensätze wirklich löschen?</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Quick search</source>
        <translation>Schnellsuche</translation>
    </message>
    <message>
        <source>%1 of %2 (search)</source>
        <translation>%1 von %2 (Suche)</translation>
    </message>
    <message>
        <source>Show All Columns</source>
        <translation>Alle Spalten zeigen</translation>
    </message>
    <message>
        <source>Reset Column Widths</source>
        <translation>Spaltenbreiten zurücksetzen</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
</context>
<context>
    <name>tabellan::CTextOptionsPage</name>
    <message>
        <source>Auto capitalize first word</source>
        <translation>Erstes Wort großschreiben</translation>
    </message>
</context>
<context>
    <name>tabellan::CTimeOptionsPage</name>
    <message>
        <source>Default as current time</source>
        <translation>Standardmäßig aktuelle Uhrzeit</translation>
    </message>
</context>
<context>
    <name>tabellan::CTitleBanner</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>tabellan::CWaitDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tabellan</source>
        <translation>Tabellan</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
</context>
<context>
    <name>tabellan::CWebLinkButton</name>
    <message>
        <source>Open in browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>Only web addresses that begin with http:// or https:// can be opened.</source>
        <translation>Nur Webadressen, die mit http:// oder https:// beginnen, lassen sich öffnen.</translation>
    </message>
    <message>
        <source>This is not a web address that can be opened.</source>
        <translation>Das ist keine Webadresse, die sich öffnen lässt.</translation>
    </message>
</context>
<context>
    <name>tabellan::IHelpViewer</name>
    <message>
        <source>The help cannot be shown: no web browser is set up to open it. Install one (such as Firefox or Chromium), or name one in the BROWSER environment variable.</source>
        <translation>Die Hilfe kann nicht angezeigt werden: Kein Webbrowser ist eingerichtet, um sie zu öffnen. Installieren Sie einen (etwa Firefox oder Chromium) oder nennen Sie einen in der Umgebungsvariablen BROWSER.</translation>
    </message>
    <message>
        <source>The help cannot be shown: its pages are not installed. Reinstall Tabellan, or set TABELLAN_HELP_DIR to the folder holding Tabellan.htm.</source>
        <translation>Die Hilfe kann nicht angezeigt werden: Ihre Seiten sind nicht installiert. Installieren Sie Tabellan neu oder setzen Sie TABELLAN_HELP_DIR auf den Ordner mit Tabellan.htm.</translation>
    </message>
</context>
<context>
    <name>undo</name>
    <message>
        <source>New Record</source>
        <translation>Neuer Datensatz</translation>
    </message>
    <message>
        <source>New Records</source>
        <translation>Neue Datensätze</translation>
    </message>
    <message>
        <source>Edit Record</source>
        <translation>Datensatz bearbeiten</translation>
    </message>
    <message>
        <source>Edit Records</source>
        <translation>Datensätze bearbeiten</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>Delete Records</source>
        <translation>Datensätze löschen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Field Definitions</source>
        <translation>Felddefinitionen</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Column Width</source>
        <translation>Spaltenbreite</translation>
    </message>
    <message>
        <source>Column Widths</source>
        <translation>Spaltenbreiten</translation>
    </message>
</context>
</TS>
