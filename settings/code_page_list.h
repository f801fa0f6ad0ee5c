#pragma once

#include <QString>
#include <QStringList>

namespace tabellan {

// The single-byte code pages iconv offers, for the Preferences dialog's
// code page list. A page qualifies when each of its 256 bytes decodes on its
// own (or is undefined), none starts a longer sequence, and it keeps the
// ASCII letters and digits where ASCII has them, as a handheld's page does.
//
// The names come from glibc's gconv module lists (the folders of
// GCONV_PATH, then the system's gconv folder), one name per module, with
// the Windows pages under their "WINDOWS-125x" names; a few common pages
// that glibc builds in are added. Each name is checked with iconv.
class CCodePageList {
public:
    // The names, sorted (natural order); computed once.
    static const QStringList& SingleByte();
    // True when `name` is a single-byte code page iconv knows (an alias too).
    static bool IsSingleByte(const QString& name);
    // The entry of SingleByte() that names the same page as `name` (its own
    // spelling, an alias, or another case); empty when none does.
    static QString Find(const QString& name);
    // True when iconv knows `name` at all (single-byte or not).
    static bool IsKnown(const QString& name);
};

}  // namespace tabellan
