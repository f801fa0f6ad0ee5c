// libFuzzer target: the catalogue client's parsers of search, details and
// member-list replies must take any reply a server sends without reading
// outside it or crashing. The first byte picks the parser.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "catalogue/catalogue_client.h"

using namespace tabellan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::string_view reply(reinterpret_cast<const char*>(data) + 1, size - 1);
    CCatalogueClient client(CCatalogueServers(), CCatalogueClient::kDefaultPageSize);
    switch (data[0] % 3) {
        case 0:
            client.ParseSearchReply(reply);
            for (const auto& item : client.Items())
                (void)item->m_name.size();
            break;
        case 1: {
            CCatalogueItem item;
            client.ParseDetailsReply(reply, item);
            break;
        }
        default: {
            CCatalogueItem item;
            client.ParseMembersReply(reply, item);
            break;
        }
    }
    return 0;
}
