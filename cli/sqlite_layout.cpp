/*
 * Gives each field a column name that differs from the earlier ones, so the result depends on the
 * field order. The marker is named last, when the columns are all known.
 */
#include "sqlite_layout.h"

namespace tabellan::cli {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool CSqliteLayout::SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

bool CSqliteLayout::Taken(const std::string& name, size_t count) const {
    for (size_t i = 0; i < count; ++i) {
        if (SameName(m_columns[i], name))
            return true;
    }
    return false;
}

CSqliteLayout::CSqliteLayout(std::string table, const std::vector<std::string>& fieldNames)
    : m_table(std::move(table)) {
    for (const std::string& name : fieldNames) {
        std::string column = name;
        // Each try starts from the field name: a, A, a become a, A_2, a_3, since a_2 already
        // counts as taken.
        for (int n = 2; Taken(column, m_columns.size()); ++n)
            column = name + "_" + std::to_string(n);
        m_columns.push_back(column);
    }
    m_marker = "visible";
    while (Taken(m_marker, m_columns.size()))
        m_marker = "_" + m_marker;
}

}  // namespace tabellan::cli
