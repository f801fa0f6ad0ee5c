#pragma once

#include <string>
#include <vector>

namespace tabellan {

// Where databases live: the documents folder and the storage cards, and the
// `LocationNdx` setting that picks one for new databases (0 the documents
// folder, n the n-th card). The application implements it over its settings
// and the mounted volumes; the engine only asks.
class IStorageLocations {
public:
    virtual ~IStorageLocations() = default;
    // The documents folder ("main memory"), without a trailing '/'.
    virtual std::string DocumentsFolder() const = 0;
    // The root folders of the storage cards, in a stable order (card 1 first).
    virtual std::vector<std::string> StorageCards() const = 0;
    virtual int LocationNdx() const = 0;
};

// Fixed locations (the command-line tool, tests).
class CFixedStorageLocations : public IStorageLocations {
public:
    explicit CFixedStorageLocations(std::string documents, std::vector<std::string> cards = {},
                                    int locationNdx = 0)
        : m_documents(std::move(documents)), m_cards(std::move(cards)), m_ndx(locationNdx) {}
    std::string DocumentsFolder() const override { return m_documents; }
    std::vector<std::string> StorageCards() const override { return m_cards; }
    int LocationNdx() const override { return m_ndx; }

private:
    std::string m_documents;
    std::vector<std::string> m_cards;
    int m_ndx;
};

}  // namespace tabellan
