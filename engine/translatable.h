#pragma once

// Marks a text of the code without Qt that the window program shows: the
// text stays English here (the command-line tool prints it so), and the
// window translates it with QCoreApplication::translate(context, text).
// lupdate reads the mark as it reads QT_TRANSLATE_NOOP (the build passes it
// as an alias), so the text is in the translation files.
#define TBL_TRANSLATE_NOOP(context, text) text
