#include "reward/base/HttpCmd.h"

namespace Reward {

std::string_view RequestResultName(RequestResult result) {
    switch (result) {
        case RequestResult::InProgress: return "InProgress";
        case RequestResult::Success: return "Success";
        case RequestResult::ConnectionError: return "ConnectionError";
        case RequestResult::ProtocolError: return "ProtocolError";
        case RequestResult::DataProcessingError: return "DataProcessingError";
    }
    return "Unknown";
}

}  // namespace Reward
