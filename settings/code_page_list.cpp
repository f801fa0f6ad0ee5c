/*
 * Builds the list of single-byte code pages that iconv can decode and answers lookups in it.
 * Candidate names come from the gconv module lists and a fixed table; ShownName() puts them in
 * their listed form and DecodeTable() drops those that do not qualify. List() does this once, on
 * first use, and keeps each page's decode table beside its name. Find() matches by spelling first
 * and by decode table second, which is how aliases are resolved without an alias list.
 * IsSingleByte() and IsKnown() ask about the one name given and do not build the list.
 */
#include "settings/code_page_list.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <optional>

#include "code_page.h"

namespace tabellan {

namespace {

using CDecodeTable = CCodePage::CByteTable;

// The pages glibc builds in (they have no module line) and the common pages
// of handhelds, in case the module lists cannot be found.
constexpr const char* kKnownPages[] = {
    "ISO-8859-1",   "ISO-8859-2",   "ISO-8859-3",   "ISO-8859-4",   "ISO-8859-5",   "ISO-8859-6",
    "ISO-8859-7",   "ISO-8859-8",   "ISO-8859-9",   "ISO-8859-10",  "ISO-8859-13",  "ISO-8859-14",
    "ISO-8859-15",  "ISO-8859-16",  "WINDOWS-1250", "WINDOWS-1251", "WINDOWS-1252", "WINDOWS-1253",
    "WINDOWS-1254", "WINDOWS-1255", "WINDOWS-1256", "WINDOWS-1257", "WINDOWS-1258", "KOI8-R",
    "KOI8-U",       "CP437",        "CP850",        "CP852",        "CP866",        "MACINTOSH",
};

// Each byte's character, CCodePage::kUndefinedByte where the page has none;
// nothing when iconv does not know the page or it is not single-byte.
std::optional<CDecodeTable> DecodeTable(const QString& name) {
    const std::optional<CDecodeTable> table = CCodePage::ProbeBytes(name.toLatin1().toStdString());
    if (!table)
        return std::nullopt;
    // One byte marked kNotSingleByte rejects the whole page; undefined bytes do not.
    const bool single =
        std::find(table->begin(), table->end(), CCodePage::kNotSingleByte) == table->end();
    // Three samples stand for the ASCII letters and digits. An EBCDIC page, which has 'A' at byte
    // 0xC1, drops out here.
    if (!single || (*table)['A'] != U'A' || (*table)['z'] != U'z' || (*table)['0'] != U'0')
        return std::nullopt;
    return table;
}

// The module names of the gconv lists in `folder`.
void ReadModules(const QString& folder, QSet<QString>& names) {
    QStringList files = {QDir(folder).filePath(QStringLiteral("gconv-modules"))};
    const QDir extra(QDir(folder).filePath(QStringLiteral("gconv-modules.d")));
    for (const QString& conf : extra.entryList({QStringLiteral("*.conf")}, QDir::Files))
        files << extra.filePath(conf);
    // A list that cannot be opened is skipped, and a missing gconv-modules.d yields no entries, so
    // a folder that does not exist simply adds no names.
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&file);
        while (!in.atEnd()) {
            // module FROM TO FILE COST: a page decodes to INTERNAL.
            const QStringList words =
                in.readLine().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // "module IBM437// INTERNAL IBM437 1" gives the page IBM437. The line for the other
            // direction has INTERNAL as its second word and is passed over; the cost is not
            // needed, so four words are enough.
            if (words.size() >= 4 && words[0] == QLatin1String("module") &&
                words[2] == QLatin1String("INTERNAL")) {
                QString page = words[1];
                page.remove(QStringLiteral("//"));
                names.insert(page.toUpper());
            }
        }
    }
}

// Folders may repeat or be missing: ReadModules() skips what it cannot open and gathers the names
// in a set. An empty part of GCONV_PATH is left out, as it would otherwise mean the current
// folder.
QStringList GconvFolders() {
    QStringList folders;
    const QByteArray gconvPath = qgetenv("GCONV_PATH");
    for (const QByteArray& part : gconvPath.split(':')) {
        if (!part.isEmpty())
            folders << QString::fromLocal8Bit(part);
    }
    const QDir lib(QStringLiteral("/usr/lib"));
    // Multiarch systems keep the lists one level down, as in /usr/lib/x86_64-linux-gnu/gconv.
    for (const QString& arch : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString candidate = lib.filePath(arch + QStringLiteral("/gconv"));
        if (QFile::exists(candidate + QStringLiteral("/gconv-modules")))
            folders << candidate;
    }
    folders << QStringLiteral("/usr/lib64/gconv") << QStringLiteral("/usr/lib/gconv");
    return folders;
}

// The shown name of a module: the Windows pages as "WINDOWS-125x".
QString ShownName(const QString& module) {
    // CP1252 becomes WINDOWS-1252; CP437 does not match and keeps its name.
    static const QRegularExpression windows(QStringLiteral("^CP(125\\d)$"));
    const QRegularExpressionMatch match = windows.match(module);
    return match.hasMatch() ? QStringLiteral("WINDOWS-") + match.captured(1) : module;
}

// Names in natural order: runs of digits compare by value ("ISO-8859-2"
// before "ISO-8859-10").
bool NaturalLess(const QString& a, const QString& b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype iEnd = i, jEnd = j;
            while (iEnd < a.size() && a[iEnd].isDigit())
                ++iEnd;
            while (jEnd < b.size() && b[jEnd].isDigit())
                ++jEnd;
            // Both positions are at a digit, so the whole runs are compared: in "CP437" and
            // "CP1250" 437 is less than 1250, although '4' sorts after '1'.
            const qulonglong x = a.mid(i, iEnd - i).toULongLong();
            const qulonglong y = b.mid(j, jEnd - j).toULongLong();
            if (x != y)
                return x < y;
            i = iEnd;
            j = jEnd;
            continue;
        }
        const QChar x = a[i].toUpper(), y = b[j].toUpper();
        if (x != y)
            return x < y;
        ++i;
        ++j;
    }
    // One name has run out: the one with less left comes first. Equal names give false, as
    // std::sort requires.
    return a.size() - i < b.size() - j;
}

// Each entry of `names` has its decode table in `tables` under the same spelling.
struct CList {
    QStringList names;
    QHash<QString, CDecodeTable> tables;
};

const CList& List() {
    static const CList list = [] {
        QSet<QString> modules;
        for (const QString& folder : GconvFolders())
            ReadModules(folder, modules);
        for (const char* known : kKnownPages)
            modules.insert(QString::fromLatin1(known));
        CList result;
        QSet<QString> shown;
        // A set has no fixed order, hence the sort at the end. CP1252 and WINDOWS-1252 can both be
        // in it and share one shown name, which `shown` lets in once.
        for (const QString& module : modules) {
            const QString name = ShownName(module);
            if (shown.contains(name))
                continue;
            if (auto table = DecodeTable(name)) {
                shown.insert(name);
                result.names << name;
                result.tables.insert(name, *table);
            }
        }
        std::sort(result.names.begin(), result.names.end(), NaturalLess);
        return result;
    }();
    return list;
}

}  // namespace

const QStringList& CCodePageList::SingleByte() {
    return List().names;
}

bool CCodePageList::IsSingleByte(const QString& name) {
    return !name.trimmed().isEmpty() && DecodeTable(name.trimmed()).has_value();
}

bool CCodePageList::IsKnown(const QString& name) {
    return CCodePage::IsKnown(name.trimmed().toLatin1().toStdString());
}

QString CCodePageList::Find(const QString& name) {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return {};
    const CList& list = List();
    for (const QString& entry : list.names) {
        // The list's own spelling is returned, not the caller's: "koi8-r" gives "KOI8-R".
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return entry;
    }
    // An alias: the entry whose bytes decode alike.
    const std::optional<CDecodeTable> table = DecodeTable(wanted);
    if (!table)
        return {};
    // "CP1252" is not listed under that spelling, but decodes like WINDOWS-1252. Where several
    // entries have equal tables, the first in the sorted order is taken.
    for (const QString& entry : list.names) {
        if (list.tables.value(entry) == *table)
            return entry;
    }
    return {};
}

}  // namespace tabellan
