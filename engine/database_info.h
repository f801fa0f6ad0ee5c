#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "pdb_format.h"

namespace tabellan {

// The database's header and app-info block as the file holds them, with the
// options kept there (long dates, edit on select) and the info text.
class CDatabaseInfo {
public:
    CDatabaseInfo() = default;
    CDatabaseInfo(const CDatabaseInfo&) = delete;
    CDatabaseInfo& operator=(const CDatabaseInfo&) = delete;

    const std::array<uint8_t, pdb::kHeaderSize>& Header() const { return m_header; }
    const std::array<uint8_t, pdb::kAppInfoSize>& AppInfo() const { return m_appInfo; }
    uint16_t GetVersion() const { return pdb::Get16(m_header.data() + pdb::kHdrVersion); }
    std::string GetTypeCode() const;
    std::string GetCreatorCode() const;
    uint16_t GetSettingsVersion() const {
        return pdb::Get16(m_appInfo.data() + pdb::kAiSettingsVersion);
    }

    bool GetLongDates() const { return m_appInfo[pdb::kAiLongDate] != 0; }
    void SetLongDates(bool on) { m_appInfo[pdb::kAiLongDate] = on ? 1 : 0; }
    bool GetEditOnSelect() const { return m_appInfo[pdb::kAiEditOnSelect] != 0; }
    void SetEditOnSelect(bool on) { m_appInfo[pdb::kAiEditOnSelect] = on ? 1 : 0; }
    const std::u16string& GetInfoText() const { return m_infoText; }
    void SetInfoText(std::u16string text) { m_infoText = std::move(text); }

    // The blocks to write, for the database's parts (loading, saving, the
    // password, the new-file rule, undo).
    std::array<uint8_t, pdb::kHeaderSize>& HeaderBytes() { return m_header; }
    std::array<uint8_t, pdb::kAppInfoSize>& AppInfoBytes() { return m_appInfo; }
    // Both blocks zero, no info text.
    void Clear();

private:
    std::array<uint8_t, pdb::kHeaderSize> m_header{};
    std::array<uint8_t, pdb::kAppInfoSize> m_appInfo{};
    std::u16string m_infoText;
};

}  // namespace tabellan
