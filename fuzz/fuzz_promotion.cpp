// The promotion server's replies, as the client reads them: any text must give a record or a
// logged refusal, and every record must be safe to show and to name cache files after.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "services/promotion/cache/PromotCache.h"
#include "services/promotion/protocol/JsonCustom.h"
#include "services/promotion/protocol/PromotRecords.h"

namespace {

using namespace PromotSystem;

constexpr PromotResourceType kTypes[] = {PromotResourceType::Icon, PromotResourceType::InterstitialHouseAd,
                                         PromotResourceType::RectangleHouseAd,
                                         PromotResourceType::FullScreenHouseAd, PromotResourceType::ShortVideo};

// What the lists, cards and downloads do with a game the server sent.
void UseGames(PromotGameList& games) {
    FixGameList(games);
    for (const PromotGame& game : games) {
        if (!game) std::abort();  // the fix leaves no empty entries
        (void)game->ToString();
        (void)game->GetRatingValueShowString();
        (void)game->GetRatingCountShowString();
        (void)game->GetInstallCountShowString();
        (void)game->HasResourcesOfTypes({PromotResourceType::Icon, PromotResourceType::ShortVideo});
        for (PromotResourceType type : kTypes) (void)game->GetResource(type, true);
        for (const PromotResponseBodyResourceInfo& resource : game->resources) {
            (void)resource.ToString();
            (void)resource.Info();
            // A name the cache writes must be one its trim recognises, and never a path.
            const std::string file = PromotCache::CacheFileName(resource);
            if (file.empty()) continue;
            if (!PromotCache::IsCacheFileName(file)) std::abort();
            if (file.find_first_of("/\\") != std::string::npos || file == "." || file == "..") std::abort();
        }
    }
}

template <class Reply>
void Read(std::string_view text) {
    bool read = false;
    std::optional<Reply> reply = JsonCustom::ToObject<Reply>(text, read);
    if (read != reply.has_value()) std::abort();
    if (!reply) return;
    (void)reply->ToString();
    if (!reply->IsSuccess()) return;
    reply->CheckAndFixNullError();
    if constexpr (requires { reply->inner_games; }) {
        UseGames(reply->inner_games);
        UseGames(reply->ext_games);
    } else if constexpr (requires { reply->games; }) {
        UseGames(reply->games);
    } else if constexpr (requires { reply->results; }) {
        UseGames(reply->results);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    if (size == 0) return 0;
    // The first byte picks which request the reply answers.
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    switch (data[0] % 5) {
        case 0: Read<PromotResponseBodyMessage>(text); break;
        case 1: Read<PromotResponseBodyPromotFlag>(text); break;
        case 2: Read<PromotResponseBodyOnPromotGames>(text); break;
        case 3: Read<PromotResponseBodyUnPromotGames>(text); break;
        default: Read<PromotResponseBodyAdditionPromotGames>(text); break;
    }
    return 0;
}
