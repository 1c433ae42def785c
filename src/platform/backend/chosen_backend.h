#pragma once

#include "platform/backend/backend_contract.h"

// The backend this build is made for: the build names its table's header
// (src/backends/<name>/backend.h) in KELMO_BACKEND_HEADER, and the header
// names the table ChosenBackend.
#include KELMO_BACKEND_HEADER

namespace kelmo {

static_assert(platform::CheckBackend<ChosenBackend>());

} // namespace kelmo
