#pragma once

#include <functional>
#include <string>

namespace tabellan {

class ISettingsStore;

// The texts of a settings store as code without Qt reads and writes them
// (CNetSettings::Read and Write): keys and values in UTF-8, a value read
// trimmed and empty when absent. The functions keep a reference to the
// store, which must outlive them. UI thread only, as the store.
class CSettingsText {
public:
    using CRead = std::function<std::string(const std::string& key)>;
    using CWrite = std::function<void(const std::string& key, const std::string& value)>;

    static CRead Reader(const ISettingsStore& store);
    static CWrite Writer(ISettingsStore& store);

    CSettingsText() = delete;
};

}  // namespace tabellan
