<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CCsvTransfer</name>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>« %1 » ne peut pas être importé : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2</source>
        <translation>« %1 » ne peut pas être écrit : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n record exported to &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n enregistrement exporté vers « %1 ».</numerusform>
            <numerusform>%n enregistrement exporté vers « %1 ».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records exported to &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n enregistrements exportés vers « %1 ».</numerusform>
            <numerusform>%n enregistrements exportés vers « %1 ».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDesktopDownloadChoices</name>
    <message>
        <source>A file named &quot;%1&quot; already exists in this folder.
Replace it, keep both files, or skip this download?</source>
        <translation>Un fichier « %1 » existe déjà dans ce dossier.
Le remplacer, garder les deux fichiers ou ignorer ce téléchargement ?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>&amp;Garder les deux</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Ignorer</translation>
    </message>
</context>
<context>
    <name>CExportSummary</name>
    <message>
        <source>1 contact added</source>
        <translation>1 contact ajouté</translation>
    </message>
    <message>
        <source>%1 contacts added</source>
        <translation>%1 contacts ajoutés</translation>
    </message>
    <message>
        <source>1 appointment added</source>
        <translation>1 rendez-vous ajouté</translation>
    </message>
    <message>
        <source>%1 appointments added</source>
        <translation>%1 rendez-vous ajoutés</translation>
    </message>
    <message>
        <source>1 record not exported:</source>
        <translation>1 enregistrement non exporté :</translation>
    </message>
    <message>
        <source>%1 records not exported:</source>
        <translation>%1 enregistrements non exportés :</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>et %1 de plus.</translation>
    </message>
    <message>
        <source>, %1 updated</source>
        <translation>, %1 mis à jour</translation>
    </message>
    <message>
        <source>, %1 unchanged</source>
        <translation>, %1 inchangés</translation>
    </message>
    <message>
        <source>, %1 removed</source>
        <translation>, %1 supprimés</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 ignorés</translation>
    </message>
    <message>
        <source>1 record has the same key values as an earlier record; each is a contact of its own.</source>
        <translation>1 enregistrement a les mêmes valeurs clés qu&apos;un précédent ; chacun devient un contact distinct.</translation>
    </message>
    <message>
        <source>%1 records have the same key values as an earlier record; each is a contact of its own.</source>
        <translation>%1 enregistrements ont les mêmes valeurs clés qu&apos;un précédent ; chacun devient un contact distinct.</translation>
    </message>
    <message>
        <source>1 record has the same key values as an earlier record; each is an appointment of its own.</source>
        <translation>1 enregistrement a les mêmes valeurs clés qu&apos;un précédent ; chacun devient un rendez-vous distinct.</translation>
    </message>
    <message>
        <source>%1 records have the same key values as an earlier record; each is an appointment of its own.</source>
        <translation>%1 enregistrements ont les mêmes valeurs clés qu&apos;un précédent ; chacun devient un rendez-vous distinct.</translation>
    </message>
    <message>
        <source>1 contact not removed:</source>
        <translation>1 contact non supprimé :</translation>
    </message>
    <message>
        <source>%1 contacts not removed:</source>
        <translation>%1 contacts non supprimés :</translation>
    </message>
    <message>
        <source>1 appointment not removed:</source>
        <translation>1 rendez-vous non supprimé :</translation>
    </message>
    <message>
        <source>%1 appointments not removed:</source>
        <translation>%1 rendez-vous non supprimés :</translation>
    </message>
    <message>
        <source>Cancelled: 1 record not sent:</source>
        <translation>Annulé : 1 enregistrement non envoyé :</translation>
    </message>
    <message>
        <source>Cancelled: %1 records not sent:</source>
        <translation>Annulé : %1 enregistrements non envoyés :</translation>
    </message>
    <message>
        <source>1 record not sent:</source>
        <translation>1 enregistrement non envoyé :</translation>
    </message>
    <message>
        <source>%1 records not sent:</source>
        <translation>%1 enregistrements non envoyés :</translation>
    </message>
</context>
<context>
    <name>CFieldEditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>CFieldTypeNames</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>Checkbox</source>
        <translation>Case à cocher</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Web URL</source>
        <translation>URL web</translation>
    </message>
</context>
<context>
    <name>CMessageBox</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
</context>
<context>
    <name>CRecordForm</name>
    <message>
        <source>The field &quot;%1&quot; cannot hold %2: the database&apos;s code page (%3) has no place for them. Change them to store the record.</source>
        <translation>Le champ « %1 » ne peut pas contenir %2 : la page de codes de la base (%3) n&apos;a pas de place pour eux. Modifiez-les pour enregistrer l&apos;enregistrement.</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Dark Olive Green</source>
        <translation>Vert olive foncé</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>Sarcelle foncé</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>Jaune foncé</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Blue-grey</source>
        <translation>Gris-bleu</translation>
    </message>
    <message>
        <source>Grey - 40</source>
        <translation>Gris 40 %</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Light orange</source>
        <translation>Orange clair</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Vert marin</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Grey - 50</source>
        <translation>Gris 50 %</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Bright green</source>
        <translation>Vert vif</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Skyblue</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Prune</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rose pâle</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Tan</translation>
    </message>
    <message>
        <source>Light yellow</source>
        <translation>Jaune clair</translation>
    </message>
    <message>
        <source>Pale green </source>
        <translation>Vert pâle</translation>
    </message>
    <message>
        <source>Pale turquoise</source>
        <translation>Turquoise pâle</translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation>Bleu pâle</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavande</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
</context>
<context>
    <name>contacts</name>
    <message>
        <source>Last Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Middle Name:</source>
        <translation>2e prénom :</translation>
    </message>
    <message>
        <source>Job Title:</source>
        <translation>Fonction :</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Société :</translation>
    </message>
    <message>
        <source>Work Tel:</source>
        <translation>Tél. travail :</translation>
    </message>
    <message>
        <source>Work Fax:</source>
        <translation>Fax travail :</translation>
    </message>
    <message>
        <source>Work Addr:</source>
        <translation>Adr. travail :</translation>
    </message>
    <message>
        <source>Work City:</source>
        <translation>Ville travail :</translation>
    </message>
    <message>
        <source>Work State:</source>
        <translation>Région travail :</translation>
    </message>
    <message>
        <source>Work Zip:</source>
        <translation>CP travail :</translation>
    </message>
    <message>
        <source>Work Country:</source>
        <translation>Pays travail :</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Mobile Tel:</source>
        <translation>Tél. mobile :</translation>
    </message>
    <message>
        <source>Web Page:</source>
        <translation>Page web :</translation>
    </message>
    <message>
        <source>Office Loc:</source>
        <translation>Bureau :</translation>
    </message>
    <message>
        <source>Home Tel:</source>
        <translation>Tél. domicile :</translation>
    </message>
    <message>
        <source>Home Addr:</source>
        <translation>Adr. domicile :</translation>
    </message>
    <message>
        <source>Home City:</source>
        <translation>Ville domicile :</translation>
    </message>
    <message>
        <source>Home State:</source>
        <translation>Région domicile :</translation>
    </message>
    <message>
        <source>Home Zip:</source>
        <translation>CP domicile :</translation>
    </message>
    <message>
        <source>Home Country:</source>
        <translation>Pays domicile :</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie :</translation>
    </message>
    <message>
        <source>Other Addr:</source>
        <translation>Autre adr. :</translation>
    </message>
    <message>
        <source>Other City:</source>
        <translation>Autre ville :</translation>
    </message>
    <message>
        <source>Other State:</source>
        <translation>Autre région :</translation>
    </message>
    <message>
        <source>Other Zip:</source>
        <translation>Autre CP :</translation>
    </message>
    <message>
        <source>Other Country:</source>
        <translation>Autre pays :</translation>
    </message>
    <message>
        <source>Pager:</source>
        <translation>Pager :</translation>
    </message>
    <message>
        <source>Car Tel:</source>
        <translation>Tél. voiture :</translation>
    </message>
    <message>
        <source>Home Fax:</source>
        <translation>Fax domicile :</translation>
    </message>
    <message>
        <source>Work2 Tel:</source>
        <translation>Tél. travail 2 :</translation>
    </message>
    <message>
        <source>Home2 Tel:</source>
        <translation>Tél. domicile 2 :</translation>
    </message>
    <message>
        <source>Radio Tel:</source>
        <translation>Radiotél. :</translation>
    </message>
    <message>
        <source>E-Mail2:</source>
        <translation>E-mail 2 :</translation>
    </message>
    <message>
        <source>E-Mail3:</source>
        <translation>E-mail 3 :</translation>
    </message>
    <message>
        <source>Assistant:</source>
        <translation>Assistant :</translation>
    </message>
    <message>
        <source>Assistant Tel:</source>
        <translation>Tél. assistant :</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>Anniversaire :</translation>
    </message>
    <message>
        <source>Anniversary:</source>
        <translation>Date spéciale :</translation>
    </message>
    <message>
        <source>Spouse:</source>
        <translation>Conjoint :</translation>
    </message>
    <message>
        <source>Children:</source>
        <translation>Enfants :</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>No filename specified.</source>
        <translation>Aucun nom de fichier indiqué.</translation>
    </message>
    <message>
        <source>A database can have at most 255 fields.</source>
        <translation>Une base peut avoir au plus 255 champs.</translation>
    </message>
    <message>
        <source>No such field.</source>
        <translation>Ce champ n&apos;existe pas.</translation>
    </message>
    <message>
        <source>A field&apos;s type changes through the field definitions.</source>
        <translation>Le type d&apos;un champ se change dans les définitions des champs.</translation>
    </message>
    <message>
        <source>There is no current record.</source>
        <translation>Il n&apos;y a pas d&apos;enregistrement en cours.</translation>
    </message>
    <message>
        <source>A Sequence field has come to the end of its numbers (2147483647, or -2147483648 counting down). Change its First Value or Value Increment in Field Definitions.</source>
        <translation>Un champ Séquence est arrivé au bout de ses nombres (2147483647, ou -2147483648 en comptant à rebours). Modifiez sa Première valeur ou son Incrément dans les Définitions des champs.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tabellan, the flat-file database manager.</source>
        <translation>Tabellan, le gestionnaire de bases de données à table unique.</translation>
    </message>
    <message>
        <source>A database file (.pdb) to open.</source>
        <translation>Un fichier de base (.pdb) à ouvrir.</translation>
    </message>
    <message>
        <source>The folder of databases to list (default: your documents folder).</source>
        <translation>Le dossier des bases à lister (par défaut : votre dossier de documents).</translation>
    </message>
    <message>
        <source>Draw the program at this scale factor (1 to 4).</source>
        <translation>Dessiner le programme à cette échelle (1 à 4).</translation>
    </message>
    <message>
        <source>Do not show the start-up screen.</source>
        <translation>Ne pas afficher l&apos;écran de démarrage.</translation>
    </message>
    <message>
        <source>Render the main screens to PNG files in dir.</source>
        <translation>Rendre les écrans principaux en fichiers PNG dans dir.</translation>
    </message>
</context>
<context>
    <name>tabellan::CAboutDlg</name>
    <message>
        <source>About Tabellan</source>
        <translation>À propos de Tabellan</translation>
    </message>
</context>
<context>
    <name>tabellan::CCataloguePreferencesPage</name>
    <message>
        <source>Catalogue server:</source>
        <translation>Serveur du catalogue :</translation>
    </message>
    <message>
        <source>Download server:</source>
        <translation>Serveur de téléchargement :</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalogue</translation>
    </message>
</context>
<context>
    <name>tabellan::CChangePasswordDlg</name>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Ancien mot de passe :</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Retype New:</source>
        <translation>Confirmer :</translation>
    </message>
    <message>
        <source>The password you have entered does not match the database password.</source>
        <translation>Le mot de passe saisi ne correspond pas à celui de la base.</translation>
    </message>
    <message>
        <source>The new passwords are different.</source>
        <translation>Les nouveaux mots de passe sont différents.</translation>
    </message>
</context>
<context>
    <name>tabellan::CChartDlg</name>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Field:</source>
        <translation>Champ :</translation>
    </message>
    <message>
        <source>Records per year</source>
        <translation>Enregistrements par an</translation>
    </message>
    <message>
        <source>Records per month</source>
        <translation>Enregistrements par mois</translation>
    </message>
    <message>
        <source>Count dates</source>
        <translation>Compter les dates</translation>
    </message>
    <message>
        <source>Save PNG...</source>
        <translation>Enregistrer en PNG...</translation>
    </message>
    <message>
        <source>Save SVG...</source>
        <translation>Enregistrer en SVG...</translation>
    </message>
    <message>
        <source>%1: records per value</source>
        <translation>%1 : enregistrements par valeur</translation>
    </message>
    <message>
        <source>%1: records per range of values</source>
        <translation>%1 : enregistrements par plage de valeurs</translation>
    </message>
    <message>
        <source>%1: records per year</source>
        <translation>%1 : enregistrements par an</translation>
    </message>
    <message>
        <source>%1: records per month</source>
        <translation>%1 : enregistrements par mois</translation>
    </message>
    <message>
        <source>The database has no field to chart.</source>
        <translation>La base n&apos;a aucun champ à représenter.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>The chart could not be saved as &quot;%1&quot;.</source>
        <translation>Le graphique n&apos;a pas pu être enregistré sous « %1 ».</translation>
    </message>
    <message>
        <source>Save SVG</source>
        <translation>Enregistrer en SVG</translation>
    </message>
    <message>
        <source>Save PNG</source>
        <translation>Enregistrer en PNG</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Images SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>%1: records per %2 years</source>
        <translation>%1 : enregistrements par tranche de %2 ans</translation>
    </message>
</context>
<context>
    <name>tabellan::CCheckboxOptionsPage</name>
    <message>
        <source>Default as checked</source>
        <translation>Coché par défaut</translation>
    </message>
</context>
<context>
    <name>tabellan::CColourPicker</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>tabellan::CColourPopup</name>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
</context>
<context>
    <name>tabellan::CCreateDatabaseDlg</name>
    <message>
        <source>Create Database</source>
        <translation>Créer une base</translation>
    </message>
    <message>
        <source>New Database Name:</source>
        <translation>Nom de la nouvelle base :</translation>
    </message>
</context>
<context>
    <name>tabellan::CDatabaseInfoDlg</name>
    <message>
        <source>Database Info</source>
        <translation>Infos sur la base</translation>
    </message>
    <message>
        <source>Unlock Text</source>
        <translation>Déverrouiller le texte</translation>
    </message>
    <message>
        <source>Lock Text</source>
        <translation>Verrouiller le texte</translation>
    </message>
    <message>
        <source>Database information</source>
        <translation>Informations sur la base</translation>
    </message>
    <message>
        <source>Text lock</source>
        <translation>Verrou du texte</translation>
    </message>
</context>
<context>
    <name>tabellan::CDateOptionsPage</name>
    <message>
        <source>Default as current date</source>
        <translation>Date du jour par défaut</translation>
    </message>
    <message>
        <source>Convert from</source>
        <translation>Convertir depuis</translation>
    </message>
</context>
<context>
    <name>tabellan::CDesktopHandlers</name>
    <message>
        <source>No mail program is set up to write this e-mail. Install one (such as Thunderbird or Evolution) and make it the desktop&apos;s program for e-mail links.</source>
        <translation>Aucun programme de messagerie n&apos;est configuré pour écrire ce courriel. Installez-en un (comme Thunderbird ou Evolution) et faites-en le programme du bureau pour les liens e-mail.</translation>
    </message>
    <message>
        <source>No web browser is set up to open this page. Install one (such as Firefox or Chromium), or name one in the BROWSER environment variable.</source>
        <translation>Aucun navigateur n&apos;est configuré pour ouvrir cette page. Installez-en un (comme Firefox ou Chromium) ou indiquez-le dans la variable d&apos;environnement BROWSER.</translation>
    </message>
    <message>
        <source>No program is set up to open this link. Install one that handles &quot;%1:&quot; links.</source>
        <translation>Aucun programme n&apos;est configuré pour ouvrir ce lien. Installez-en un qui gère les liens « %1: ».</translation>
    </message>
</context>
<context>
    <name>tabellan::CDialNumberDlg</name>
    <message>
        <source>Dial Number</source>
        <translation>Composer le numéro</translation>
    </message>
    <message>
        <source>Choose Phone Column to Dial</source>
        <translation>Colonne de téléphone à composer</translation>
    </message>
</context>
<context>
    <name>tabellan::CDocListWnd</name>
    <message>
        <source>All Folders</source>
        <translation>Tous les dossiers</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 o</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Bases de données</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>No databases in %1.

Tap New to create one, or Open to open a database file from another folder.</source>
        <translation>Aucune base dans %1.

Touchez Nouveau pour en créer une, ou Ouvrir pour ouvrir un fichier de base d&apos;un autre dossier.</translation>
    </message>
</context>
<context>
    <name>tabellan::CDownloadDlg</name>
    <message>
        <source>Downloading Files</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Downloading:</source>
        <translation>Téléchargement :</translation>
    </message>
    <message>
        <source>These files were not saved:</source>
        <translation>Ces fichiers n&apos;ont pas été enregistrés :</translation>
    </message>
    <message>
        <source>Download Complete.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Voulez-vous vraiment annuler le téléchargement ?</translation>
    </message>
    <message>
        <source>Cancelling download.</source>
        <translation>Annulation du téléchargement.</translation>
    </message>
    <message>
        <source>Please stand by.</source>
        <translation>Veuillez patienter.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1, file %2 of %3</source>
        <translation>%1, fichier %2 sur %3</translation>
    </message>
    <message numerus="yes">
        <source>%n more not downloaded: the download was cancelled.</source>
        <translation>
            <numerusform>%n autre fichier non téléchargé : le téléchargement a été annulé.</numerusform>
            <numerusform>%n autres fichiers non téléchargés : le téléchargement a été annulé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more not downloaded.</source>
        <translation>
            <numerusform>%n autre fichier non téléchargé.</numerusform>
            <numerusform>%n autres fichiers non téléchargés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was downloaded.</source>
        <translation>Rien n&apos;a été téléchargé.</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 of %n files.</source>
        <translation>
            <numerusform>%1 sur %n fichier enregistré.</numerusform>
            <numerusform>%1 sur %n fichiers enregistrés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabellan::CEditRecordDlg</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Export to Calendar</source>
        <translation>Exporter vers le calendrier</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Composer</translation>
    </message>
    <message>
        <source>Edit Record</source>
        <translation>Modifier l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Commit current record?</source>
        <translation>Valider l&apos;enregistrement en cours ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this record?</source>
        <translation>Voulez-vous vraiment supprimer cet enregistrement ?</translation>
    </message>
    <message>
        <source>Save the changes to this record?</source>
        <translation>Enregistrer les modifications de cet enregistrement ?</translation>
    </message>
    <message>
        <source>Record commands</source>
        <translation>Commandes d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>tabellan::CEnterLockPasswordDlg</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Enter Database Info Password:</source>
        <translation>Mot de passe des infos :</translation>
    </message>
    <message>
        <source>You have entered an incorrect password.</source>
        <translation>Vous avez saisi un mot de passe incorrect.</translation>
    </message>
</context>
<context>
    <name>tabellan::CEnterPasswordDlg</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>This database is locked. Please enter the password to view its contents.</source>
        <translation>Cette base est verrouillée. Saisissez le mot de passe pour voir son contenu.</translation>
    </message>
    <message>
        <source>The password you have entered does not match the database password.</source>
        <translation>Le mot de passe saisi ne correspond pas à celui de la base.</translation>
    </message>
</context>
<context>
    <name>tabellan::CExportCalendarDlg</name>
    <message>
        <source>Export to Calendar</source>
        <translation>Exporter vers le calendrier</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>Fields to Export:</source>
        <translation>Champs à exporter :</translation>
    </message>
    <message>
        <source>Choose the field that gives the date.</source>
        <translation>Choisissez le champ qui donne la date.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a field of this database.</source>
        <translation>« %1 » n&apos;est pas un champ de cette base.</translation>
    </message>
    <message>
        <source>its date does not read as a date; skipped</source>
        <translation>sa date est illisible ; ignoré</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Objet :</translation>
    </message>
    <message>
        <source>Repeat Every Year</source>
        <translation>Répéter chaque année</translation>
    </message>
    <message>
        <source>Identify Records By:</source>
        <translation>Identifier par :</translation>
    </message>
    <message>
        <source>Remove appointments whose record is gone</source>
        <translation>Supprimer les rendez-vous sans enregistrement</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>Nom de la base</translation>
    </message>
    <message>
        <source>Choose at least one field that identifies a record.</source>
        <translation>Choisissez au moins un champ qui identifie un enregistrement.</translation>
    </message>
</context>
<context>
    <name>tabellan::CExportContactsDlg</name>
    <message>
        <source>You must select at least one field to export to contacts.</source>
        <translation>Vous devez choisir au moins un champ à exporter vers les contacts.</translation>
    </message>
    <message>
        <source>Export to Contacts</source>
        <translation>Exporter vers les contacts</translation>
    </message>
    <message>
        <source>Identify Records By:</source>
        <translation>Identifier par :</translation>
    </message>
    <message>
        <source>Remove contacts whose record is gone</source>
        <translation>Supprimer les contacts sans enregistrement</translation>
    </message>
    <message>
        <source>Choose at least one field that identifies a record.</source>
        <translation>Choisissez au moins un champ qui identifie un enregistrement.</translation>
    </message>
</context>
<context>
    <name>tabellan::CExportPreferencesPage</name>
    <message>
        <source>Folders (vdir)</source>
        <translation>Dossiers (vdir)</translation>
    </message>
    <message>
        <source>CardDAV/CalDAV server</source>
        <translation>Serveur CardDAV/CalDAV</translation>
    </message>
    <message>
        <source>Export to:</source>
        <translation>Exporter vers :</translation>
    </message>
    <message>
        <source>Contacts:</source>
        <translation>Contacts :</translation>
    </message>
    <message>
        <source>Calendar:</source>
        <translation>Calendrier :</translation>
    </message>
    <message>
        <source>Stored password kept</source>
        <translation>Mot de passe enregistré gardé</translation>
    </message>
    <message>
        <source>Address book:</source>
        <translation>Carnet d&apos;adresses :</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Give the full path of a folder, such as %1.</source>
        <translation>Indiquez le chemin complet d&apos;un dossier, par exemple %1.</translation>
    </message>
</context>
<context>
    <name>tabellan::CFieldDateTimeCtrl</name>
    <message>
        <source>Has a date</source>
        <translation>A une date</translation>
    </message>
    <message>
        <source>Has a time</source>
        <translation>A une heure</translation>
    </message>
</context>
<context>
    <name>tabellan::CFieldDefsDlg</name>
    <message>
        <source>Field Definitions</source>
        <translation>Définitions des champs</translation>
    </message>
    <message>
        <source>Insert Field</source>
        <translation>Insérer un champ</translation>
    </message>
    <message>
        <source>Remove Field</source>
        <translation>Retirer le champ</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>A database can have at most %1 fields.</source>
        <translation>Une base peut avoir au plus %1 champs.</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insérer</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>cannot be read as dates</source>
        <translation>ne se lisent pas comme des dates</translation>
    </message>
    <message>
        <source>cannot be read as times</source>
        <translation>ne se lisent pas comme des heures</translation>
    </message>
    <message>
        <source>cannot be converted to %1</source>
        <translation>ne peuvent pas être convertis en %1</translation>
    </message>
    <message>
        <source>Please define at least one column.</source>
        <translation>Veuillez définir au moins une colonne.</translation>
    </message>
    <message>
        <source>The blank field must have a name.</source>
        <translation>Le champ vide doit avoir un nom.</translation>
    </message>
    <message>
        <source>Field commands</source>
        <translation>Commandes de champ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; becomes empty</source>
        <translation>« %1 » devient vide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; becomes &quot;%2&quot;</source>
        <translation>« %1 » devient « %2 »</translation>
    </message>
    <message>
        <source>%1, %2 to %3: %4.</source>
        <translation>%1, %2 vers %3 : %4.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>cannot be read as a date</source>
        <translation>ne se lit pas comme une date</translation>
    </message>
    <message>
        <source>cannot be read as a time</source>
        <translation>ne se lit pas comme une heure</translation>
    </message>
    <message numerus="yes">
        <source>%n value of %1 %2 and will be emptied.</source>
        <translation>
            <numerusform>%n valeur de %1 %2 et sera vidée.</numerusform>
            <numerusform>%n valeur de %1 %2 et sera vidée.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values of %1 %2 and will be emptied.</source>
        <translation>
            <numerusform>%n valeurs de %1 %2 et seront vidées.</numerusform>
            <numerusform>%n valeurs de %1 %2 et seront vidées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Change the field types anyway?</source>
        <translation>Changer quand même les types de champ ?</translation>
    </message>
</context>
<context>
    <name>tabellan::CFieldTypeDlg</name>
    <message>
        <source>Field Type</source>
        <translation>Type de champ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>List item commands</source>
        <translation>Commandes des éléments</translation>
    </message>
</context>
<context>
    <name>tabellan::CFilterDlg</name>
    <message>
        <source>Filter Records</source>
        <translation>Filtrer les enregistrements</translation>
    </message>
</context>
<context>
    <name>tabellan::CFilterPage</name>
    <message>
        <source>Filter %1:</source>
        <translation>Filtre %1 :</translation>
    </message>
    <message>
        <source>Combine Filters As:</source>
        <translation>Combiner les filtres :</translation>
    </message>
    <message>
        <source>and (match all)</source>
        <translation>et (toutes)</translation>
    </message>
    <message>
        <source>or (match any)</source>
        <translation>ou (au moins une)</translation>
    </message>
    <message>
        <source>Apply Filter On:</source>
        <translation>Appliquer à :</translation>
    </message>
    <message>
        <source>All records</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Filtered records</source>
        <translation>Filtrés</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>All Fields</source>
        <translation>Tous les champs</translation>
    </message>
</context>
<context>
    <name>tabellan::CFindDlg</name>
    <message>
        <source>Find Record</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>In Field:</source>
        <translation>Dans le champ :</translation>
    </message>
    <message>
        <source>All Fields</source>
        <translation>Tous les champs</translation>
    </message>
</context>
<context>
    <name>tabellan::CImportCsvDlg</name>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>Database name:</source>
        <translation>Nom de la base :</translation>
    </message>
    <message>
        <source>Fields and their types:</source>
        <translation>Champs et leurs types :</translation>
    </message>
    <message>
        <source>Name of field %1</source>
        <translation>Nom du champ %1</translation>
    </message>
    <message>
        <source>Type of field %1</source>
        <translation>Type du champ %1</translation>
    </message>
    <message>
        <source>Field %1 has no name.</source>
        <translation>Le champ %1 n&apos;a pas de nom.</translation>
    </message>
    <message>
        <source>The field name &quot;%1&quot; is used twice.</source>
        <translation>Le nom de champ « %1 » est utilisé deux fois.</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Encodage :</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Vertical bar</source>
        <translation>Barre verticale</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Séparateur :</translation>
    </message>
    <message>
        <source>First row names the fields</source>
        <translation>La 1re ligne nomme les champs</translation>
    </message>
    <message>
        <source>First rows as they will be stored:</source>
        <translation>Premières lignes telles qu&apos;enregistrées :</translation>
    </message>
    <message>
        <source>The file cannot be read this way: %1</source>
        <translation>Le fichier ne peut pas être lu ainsi : %1</translation>
    </message>
</context>
<context>
    <name>tabellan::CListItemsPage</name>
    <message>
        <source>List Items</source>
        <translation>Éléments de la liste</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>A list item cannot be empty. Type its text or delete it.</source>
        <translation>Un élément de liste ne peut pas être vide. Saisissez son texte ou supprimez-le.</translation>
    </message>
</context>
<context>
    <name>tabellan::CMailLinkButton</name>
    <message>
        <source>Send e-mail</source>
        <translation>Envoyer un courriel</translation>
    </message>
</context>
<context>
    <name>tabellan::CMainFrame</name>
    <message>
        <source>&amp;Database</source>
        <translation>&amp;Base de données</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>Pré&amp;férences...</translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation>&amp;Infos...</translation>
    </message>
    <message>
        <source>Change Pass&amp;word...</source>
        <translation>&amp;Changer le mot de passe...</translation>
    </message>
    <message>
        <source>&amp;Field Definitions...</source>
        <translation>&amp;Définitions des champs...</translation>
    </message>
    <message>
        <source>Export to Ca&amp;lendar...</source>
        <translation>Exporter vers le ca&amp;lendrier...</translation>
    </message>
    <message>
        <source>Export to C&amp;ontacts...</source>
        <translation>Exporter vers les c&amp;ontacts...</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>E&amp;xporter en CSV...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Enregistrement</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Bottom of Database</source>
        <translation>&amp;Fin de la base</translation>
    </message>
    <message>
        <source>&amp;Top of Database</source>
        <translation>&amp;Début de la base</translation>
    </message>
    <message>
        <source>R&amp;epeat Find</source>
        <translation>Rechercher la &amp;suite</translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation>Rec&amp;hercher...</translation>
    </message>
    <message>
        <source>Show &amp;All</source>
        <translation>&amp;Tout afficher</translation>
    </message>
    <message>
        <source>Fi&amp;lter...</source>
        <translation>Fi&amp;ltrer...</translation>
    </message>
    <message>
        <source>&amp;Sort...</source>
        <translation>Tr&amp;ier...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;About Tabellan...</source>
        <translation>À &amp;propos de Tabellan...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Send via &amp;E-mail</source>
        <translation>Envoyer par &amp;e-mail</translation>
    </message>
    <message>
        <source>Send via In&amp;frared</source>
        <translation>Envoyer par &amp;infrarouge</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Toggle Filter</source>
        <translation>Activer/désactiver le filtre</translation>
    </message>
    <message>
        <source>Repeat Find</source>
        <translation>Rechercher la suite</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Download Database ...</source>
        <translation>&amp;Télécharger une base ...</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Importer un CSV...</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>&amp;Quick Search</source>
        <translation>Recherche ra&amp;pide</translation>
    </message>
    <message>
        <source>C&amp;hart...</source>
        <translation>&amp;Graphique...</translation>
    </message>
    <message>
        <source>Expor&amp;t PDF...</source>
        <translation>Exporter en &amp;PDF...</translation>
    </message>
    <message>
        <source>Pri&amp;nt...</source>
        <translation>Imprim&amp;er...</translation>
    </message>
</context>
<context>
    <name>tabellan::CMenuListCtrl</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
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
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Connect within:</source>
        <translation>Connexion en moins de :</translation>
    </message>
    <message>
        <source>Answer within:</source>
        <translation>Réponse en moins de :</translation>
    </message>
    <message>
        <source>Download stalls after:</source>
        <translation>Téléchargement bloqué après :</translation>
    </message>
    <message>
        <source>System certificates</source>
        <translation>Certificats système</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>Fichier CA</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>CA file:</source>
        <translation>Fichier CA :</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <translation>Certificats (*.pem *.crt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The CA file &quot;%1&quot; cannot be read.</source>
        <translation>Le fichier CA « %1 » ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>tabellan::COptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Display dates in long format</source>
        <translation>Dates au format long</translation>
    </message>
    <message>
        <source>On select, go to Edit View</source>
        <translation>Modifier dès la sélection</translation>
    </message>
</context>
<context>
    <name>tabellan::CPhoneDialer</name>
    <message>
        <source>Device does not support automated dialing.</source>
        <translation>L&apos;appareil ne gère pas la numérotation automatique.</translation>
    </message>
    <message>
        <source>Phone DLL has been modified on this device.</source>
        <translation>La bibliothèque téléphonique de cet appareil a été modifiée.</translation>
    </message>
    <message>
        <source>Call Failed! Return Code: %1</source>
        <translation>Échec de l&apos;appel ! Code de retour : %1</translation>
    </message>
    <message>
        <source>No Phone columns in this record.</source>
        <translation>Aucune colonne de téléphone dans cet enregistrement.</translation>
    </message>
</context>
<context>
    <name>tabellan::CPhoneLinkButton</name>
    <message>
        <source>Dial</source>
        <translation>Composer</translation>
    </message>
</context>
<context>
    <name>tabellan::CPocketOutlook</name>
    <message>
        <source>CPocketOutlook constructor Failed!!</source>
        <translation>Impossible de créer l&apos;accès aux contacts et au calendrier !</translation>
    </message>
    <message>
        <source>Could not log on to Pocket Outlook!</source>
        <translation>Connexion aux contacts et au calendrier impossible !</translation>
    </message>
    <message>
        <source>%1 of %2 contacts done</source>
        <translation>%1 contacts traités sur %2</translation>
    </message>
    <message>
        <source>%1 of %2 appointments done</source>
        <translation>%1 rendez-vous traités sur %2</translation>
    </message>
    <message>
        <source>Exporting contacts...</source>
        <translation>Exportation des contacts...</translation>
    </message>
    <message>
        <source>Exporting appointments...</source>
        <translation>Exportation des rendez-vous...</translation>
    </message>
</context>
<context>
    <name>tabellan::CPreferencesDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Preferences pages</source>
        <translation>Pages des préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Save New Databases to:</source>
        <translation>Enregistrer les nouvelles bases dans :</translation>
    </message>
    <message>
        <source>Max Results on Remote Queries</source>
        <translation>Résultats max. par recherche en ligne</translation>
    </message>
    <message>
        <source>Confirm Record Delete</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Alternating Row Color</source>
        <translation>Couleur de ligne alternée</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Autres couleurs...</translation>
    </message>
    <message>
        <source>Documents folder:</source>
        <translation>Dossier des documents :</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Browse for the documents folder</source>
        <translation>Choisir le dossier des documents</translation>
    </message>
    <message>
        <source>Where the document list looks for databases. Empty: your documents folder.</source>
        <translation>Où la liste des documents cherche les bases. Vide : votre dossier de documents.</translation>
    </message>
    <message>
        <source>Scale factor:</source>
        <translation>Échelle :</translation>
    </message>
    <message>
        <source>From %1 to %2; applies from the next start.</source>
        <translation>De %1 à %2 ; s&apos;applique au prochain démarrage.</translation>
    </message>
    <message>
        <source>Code page:</source>
        <translation>Page de codes :</translation>
    </message>
    <message>
        <source>Must match the handheld&apos;s code page. Applies to the databases opened from now on.</source>
        <translation>Doit correspondre à la page de codes de l&apos;appareil. S&apos;applique aux bases ouvertes désormais.</translation>
    </message>
    <message>
        <source>Dialer command:</source>
        <translation>Commande d&apos;appel :</translation>
    </message>
    <message>
        <source>The number is added as the last argument. Empty: the desktop&apos;s handler of phone links.</source>
        <translation>Le numéro est ajouté en dernier argument. Vide : le programme du bureau pour les liens téléphoniques.</translation>
    </message>
    <message>
        <source>Main Memory</source>
        <translation>Mémoire principale</translation>
    </message>
    <message>
        <source>Storage card %1(if available)</source>
        <translation>Carte mémoire %1 (si présente)</translation>
    </message>
    <message>
        <source>Not a single-byte code page: databases are read as %1.</source>
        <translation>Pas une page de codes à un octet : les bases sont lues en %1.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez saisir un entier entre %1 et %2.</translation>
    </message>
    <message>
        <source>The documents folder must be the full path of a folder that exists, or empty.</source>
        <translation>Le dossier des documents doit être le chemin complet d&apos;un dossier existant, ou vide.</translation>
    </message>
    <message>
        <source>Please enter a scale factor between %1 and %2.</source>
        <translation>Veuillez saisir une échelle entre %1 et %2.</translation>
    </message>
    <message>
        <source>The dialer program &quot;%1&quot; cannot be found.</source>
        <translation>Le programme d&apos;appel « %1 » est introuvable.</translation>
    </message>
    <message>
        <source>Documents folder</source>
        <translation>Dossier des documents</translation>
    </message>
    <message>
        <source>Tabellan runs at %1 now (chosen by --scale or QT_SCALE_FACTOR at its start).</source>
        <translation>Tabellan tourne à %1 (choisi par --scale ou QT_SCALE_FACTOR au démarrage).</translation>
    </message>
</context>
<context>
    <name>tabellan::CRecordForm</name>
    <message>
        <source>Dial %1</source>
        <translation>Composer %1</translation>
    </message>
    <message>
        <source>Write to %1</source>
        <translation>Écrire à %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
</context>
<context>
    <name>tabellan::CRecordListCommands</name>
    <message>
        <source>The clipboard holds no text to paste as records.</source>
        <translation>Le presse-papiers ne contient aucun texte à coller comme enregistrements.</translation>
    </message>
    <message>
        <source>The clipboard holds only the field names: there are no records to paste.</source>
        <translation>Le presse-papiers ne contient que les noms des champs : aucun enregistrement à coller.</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1.</source>
        <translation>Rien n&apos;a été collé : %1.</translation>
    </message>
    <message>
        <source>This system cannot send files by infrared. Files can be sent to nearby devices over Bluetooth once bluetooth-sendto is installed.</source>
        <translation>Ce système ne peut pas envoyer de fichiers par infrarouge. Une fois bluetooth-sendto installé, les fichiers peuvent être envoyés par Bluetooth aux appareils proches.</translation>
    </message>
    <message>
        <source>The Bluetooth file sender could not be started.</source>
        <translation>L&apos;envoi de fichiers Bluetooth n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>This system cannot send files by e-mail: xdg-email is not installed.</source>
        <translation>Ce système ne peut pas envoyer de fichiers par e-mail : xdg-email n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>This system cannot send files by e-mail: no mail program is set up. Install one (such as Thunderbird or Evolution) and make it the desktop&apos;s program for e-mail links.</source>
        <translation>Ce système ne peut pas envoyer de fichiers par e-mail : aucun programme de messagerie n&apos;est configuré. Installez-en un (comme Thunderbird ou Evolution) et faites-en le programme du bureau pour les liens e-mail.</translation>
    </message>
    <message>
        <source>The mail program could not be started.</source>
        <translation>Le programme de messagerie n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>&amp;Undo (a password change cannot be undone)</source>
        <translation>&amp;Annuler (pas le changement de mot de passe)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source> (the password change stays)</source>
        <translation> (le changement de mot de passe reste)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; is about to be moved to the trash.  Are you sure?</source>
        <translation>La base « %1 » va être mise à la corbeille. Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; is about to be deleted.  Are you sure?</source>
        <translation>La base « %1 » va être supprimée. Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>The database file could not be moved to the trash. Check the file permissions.</source>
        <translation>Le fichier de la base n&apos;a pas pu être mis à la corbeille. Vérifiez les droits du fichier.</translation>
    </message>
    <message>
        <source>The database file could not be deleted. Check the file permissions.</source>
        <translation>Le fichier de la base n&apos;a pas pu être supprimé. Vérifiez les droits du fichier.</translation>
    </message>
    <message>
        <source>Export all records, including the %1 that the filter hides?</source>
        <translation>Exporter tous les enregistrements, y compris les %1 que le filtre masque ?</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The end of the database has been reached. Continue from the top of the database?</source>
        <translation>La fin de la base est atteinte. Continuer depuis le début de la base ?</translation>
    </message>
</context>
<context>
    <name>tabellan::CRecordListModel</name>
    <message>
        <source>Empty column</source>
        <translation>Colonne vide</translation>
    </message>
</context>
<context>
    <name>tabellan::CRecordPrinter</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The list could not be printed: the printer did not start.</source>
        <translation>La liste n&apos;a pas pu être imprimée : l&apos;imprimante n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF could not be written: %1</source>
        <translation>Le PDF n&apos;a pas pu être écrit : %1</translation>
    </message>
</context>
<context>
    <name>tabellan::CRemoteDBInfoDlg</name>
    <message>
        <source>DB Search Info</source>
        <translation>Recherche : infos</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>tabellan::CRemoteResultsDlg</name>
    <message>
        <source>DB Search Results</source>
        <translation>Résultats de recherche</translation>
    </message>
    <message>
        <source>Get Next Results</source>
        <translation>Résultats suivants</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>New Search</source>
        <translation>Nouvelle recherche</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Size (KB)</source>
        <translation>Taille (Ko)</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Choisi</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>choisi</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>non choisi</translation>
    </message>
    <message>
        <source>, archive: Right opens it</source>
        <translation>, archive : Droite l&apos;ouvre</translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 results.</source>
        <translation>%1 résultats sur %2 reçus.</translation>
    </message>
    <message>
        <source>Author: </source>
        <translation>Auteur : </translation>
    </message>
    <message>
        <source>Rating: </source>
        <translation>Note : </translation>
    </message>
    <message>
        <source># Downloads: </source>
        <translation>Téléchargements : </translation>
    </message>
    <message>
        <source>Category: </source>
        <translation>Catégorie : </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Description : </translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>Langue : </translation>
    </message>
    <message>
        <source>Last Updated: </source>
        <translation>Mise à jour : </translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>Notes : </translation>
    </message>
    <message>
        <source>Opening the archive...</source>
        <translation>Ouverture de l&apos;archive...</translation>
    </message>
    <message>
        <source>Getting the next results...</source>
        <translation>Obtention des résultats suivants...</translation>
    </message>
    <message>
        <source>Getting the information...</source>
        <translation>Obtention des informations...</translation>
    </message>
</context>
<context>
    <name>tabellan::CRemoteSearchDlg</name>
    <message>
        <source>Remote DB Search</source>
        <translation>Recherche en ligne</translation>
    </message>
    <message>
        <source>Search Text</source>
        <translation>Texte à chercher</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>No results returned.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message>
        <source>Searching the catalogue...</source>
        <translation>Recherche dans le catalogue...</translation>
    </message>
</context>
<context>
    <name>tabellan::CSaveToPathDlg</name>
    <message>
        <source>Save to Path</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Main Memory</source>
        <translation>Mémoire principale</translation>
    </message>
</context>
<context>
    <name>tabellan::CSequenceOptionsPage</name>
    <message>
        <source>First Value:</source>
        <translation>Première valeur :</translation>
    </message>
    <message>
        <source>Value Increment:</source>
        <translation>Incrément :</translation>
    </message>
</context>
<context>
    <name>tabellan::CServerPasswordDlg</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Server Password</source>
        <translation>Mot de passe du serveur</translation>
    </message>
    <message>
        <source>The server %1 did not accept the password of %2. Enter the password to export again.</source>
        <translation>Le serveur %1 n&apos;a pas accepté le mot de passe de %2. Saisissez le mot de passe pour exporter à nouveau.</translation>
    </message>
    <message>
        <source>Keep in the keyring</source>
        <translation>Conserver dans le trousseau</translation>
    </message>
</context>
<context>
    <name>tabellan::CSingleInstance</name>
    <message>
        <source>Tabellan is already running but does not answer. Wait for it to respond, or end it, and start Tabellan again.</source>
        <translation>Tabellan est déjà lancé mais ne répond pas. Attendez qu&apos;il réponde, ou arrêtez-le, puis relancez Tabellan.</translation>
    </message>
</context>
<context>
    <name>tabellan::CSortDlg</name>
    <message>
        <source>Sort Records</source>
        <translation>Trier les enregistrements</translation>
    </message>
</context>
<context>
    <name>tabellan::CSortKeysPage</name>
    <message>
        <source>Primary:</source>
        <translation>Premier :</translation>
    </message>
    <message>
        <source>Secondary:</source>
        <translation>Deuxième :</translation>
    </message>
    <message>
        <source>Tertiary:</source>
        <translation>Troisième :</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Aucun)</translation>
    </message>
</context>
<context>
    <name>tabellan::CSpinControl</name>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
</context>
<context>
    <name>tabellan::CTabellanApp</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Tabellan Files (*.pdb);;All Files (*)</source>
        <translation>Fichiers Tabellan (*.pdb);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>Fichiers CSV (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>tabellan::CTabellanDoc</name>
    <message numerus="yes">
        <source>%n damaged record could not be read; a change saved to this file will leave it out.</source>
        <translation>
            <numerusform>%n enregistrement endommagé n&apos;a pas pu être lu ; une modification enregistrée l&apos;omettra.</numerusform>
            <numerusform>%n enregistrements endommagés n&apos;ont pas pu être lus ; une modification enregistrée les omettra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged records could not be read; a change saved to this file will leave them out.</source>
        <translation>
            <numerusform>%n enregistrement endommagé n&apos;a pas pu être lu ; une modification enregistrée l&apos;omettra.</numerusform>
            <numerusform>%n enregistrements endommagés n&apos;ont pas pu être lus ; une modification enregistrée les omettra.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabellan::CTabellanView</name>
    <message>
        <source>

Replace the file with the database as shown here? No reads the file again and drops your last change.</source>
        <translation>

Remplacer le fichier par la base telle qu&apos;affichée ici ? Non relit le fichier et abandonne votre dernière modification.</translation>
    </message>
    <message>
        <source>

Save all the same? The file as it is now is kept as &quot;%1&quot;.</source>
        <translation>

Enregistrer quand même ? Le fichier dans son état actuel est conservé sous « %1 ».</translation>
    </message>
    <message>
        <source>

Try to save again?</source>
        <translation>

Réessayer d&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>Save the database in another folder?</source>
        <translation>Enregistrer la base dans un autre dossier ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this record?</source>
        <translation>Voulez-vous vraiment supprimer cet enregistrement ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete these %1 records?</source>
        <translation>Voulez-vous vraiment supprimer ces %1 enregistrements ?</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Quick search</source>
        <translation>Recherche rapide</translation>
    </message>
    <message>
        <source>%1 of %2 (search)</source>
        <translation>%1 sur %2 (recherche)</translation>
    </message>
    <message>
        <source>Show All Columns</source>
        <translation>Afficher toutes les colonnes</translation>
    </message>
    <message>
        <source>Reset Column Widths</source>
        <translation>Réinitialiser les largeurs</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Enregistrements</translation>
    </message>
</context>
<context>
    <name>tabellan::CTextOptionsPage</name>
    <message>
        <source>Auto capitalize first word</source>
        <translation>Majuscule au premier mot</translation>
    </message>
</context>
<context>
    <name>tabellan::CTimeOptionsPage</name>
    <message>
        <source>Default as current time</source>
        <translation>Heure actuelle par défaut</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>tabellan::CWaitDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Tabellan</source>
        <translation>Tabellan</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
</context>
<context>
    <name>tabellan::CWebLinkButton</name>
    <message>
        <source>Open in browser</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Only web addresses that begin with http:// or https:// can be opened.</source>
        <translation>Seules les adresses web commençant par http:// ou https:// peuvent être ouvertes.</translation>
    </message>
    <message>
        <source>This is not a web address that can be opened.</source>
        <translation>Ce n&apos;est pas une adresse web qui peut être ouverte.</translation>
    </message>
</context>
<context>
    <name>tabellan::IHelpViewer</name>
    <message>
        <source>The help cannot be shown: no web browser is set up to open it. Install one (such as Firefox or Chromium), or name one in the BROWSER environment variable.</source>
        <translation>L&apos;aide ne peut pas être affichée : aucun navigateur n&apos;est configuré pour l&apos;ouvrir. Installez-en un (comme Firefox ou Chromium) ou indiquez-le dans la variable d&apos;environnement BROWSER.</translation>
    </message>
    <message>
        <source>The help cannot be shown: its pages are not installed. Reinstall Tabellan, or set TABELLAN_HELP_DIR to the folder holding Tabellan.htm.</source>
        <translation>L&apos;aide ne peut pas être affichée : ses pages ne sont pas installées. Réinstallez Tabellan, ou faites pointer TABELLAN_HELP_DIR vers le dossier contenant Tabellan.htm.</translation>
    </message>
</context>
<context>
    <name>undo</name>
    <message>
        <source>New Record</source>
        <translation>Nouvel enregistrement</translation>
    </message>
    <message>
        <source>New Records</source>
        <translation>Nouveaux enregistrements</translation>
    </message>
    <message>
        <source>Edit Record</source>
        <translation>Modifier l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Edit Records</source>
        <translation>Modifier les enregistrements</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Supprimer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Delete Records</source>
        <translation>Supprimer les enregistrements</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Field Definitions</source>
        <translation>Définitions des champs</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Column Width</source>
        <translation>Largeur de colonne</translation>
    </message>
    <message>
        <source>Column Widths</source>
        <translation>Largeurs de colonnes</translation>
    </message>
</context>
</TS>
