// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Worked examples: a fixture script, then keys and the display after each.
#pragma once

#include <vector>

#include "play.h"

namespace quarnel::testing {

struct SequenceCase {
    const char* name;
    const char* fixture;
    const char* keys;
    std::vector<const char*> displays;
};
inline std::ostream& operator<<(std::ostream& out, const SequenceCase& c) { return out << c.name; }
inline std::string SequenceName(const ::testing::TestParamInfo<SequenceCase>& info) { return info.param.name; }

inline void ExpectDisplays(const SequenceCase& c) {
    ScriptSession session;
    Play(session, c.fixture);
    const std::vector<std::string> got = DisplaysAfterEach(session, c.keys);
    EXPECT_EQ(got, std::vector<std::string>(c.displays.begin(), c.displays.end())) << c.fixture << " | " << c.keys;
}

}  // namespace quarnel::testing
