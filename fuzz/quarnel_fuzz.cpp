// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// libFuzzer target: any byte string is a sequence of clicks and keys; the
// state invariants must hold after every one of them.
#include <cstdio>
#include <cstdlib>

#include "support/key_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quarnel::testing::KeyWalk walk;
    const std::string fault = walk.Play(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "invariant broken after this key script:\n%s", fault.c_str());
        std::abort();
    }
    return 0;
}
