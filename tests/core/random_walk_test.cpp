// SPDX-FileCopyrightText: The Quarnel developers
// SPDX-License-Identifier: MIT
// Seeded random key sequences and the fuzzer's seed corpus, played with the
// state invariants checked after every step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "support/key_walk.h"

namespace quarnel::testing {
namespace {

TEST(RandomWalk, KeepsTheInvariantsOverManySeededSequences) {
    // The fixed seed makes a failing sequence come up again on the next run with the same library.
    std::mt19937 random(20261220);
    // Drawn as int because the standard does not allow byte-sized types for this distribution.
    std::uniform_int_distribution<int> byte(0, 255);
    std::size_t steps = 0;
    for (int sequence = 0; sequence < 3000; ++sequence) {
        std::vector<std::uint8_t> data(200);
        for (auto& b : data) b = static_cast<std::uint8_t>(byte(random));
        // Each sequence starts from a fresh state, so a fault never depends on the one before it.
        KeyWalk walk;
        // An empty text means that the invariants held throughout. Each of the 200 bytes counts as
        // one step, 600000 in all.
        const std::string fault = walk.Play(data.data(), data.size());
        ASSERT_EQ(fault, "") << "sequence " << sequence;
        steps += data.size();
    }
    std::cout << "random walk: " << steps << " steps\n";
}

TEST(RandomWalk, KeepsTheInvariantsOnTheFuzzCorpus) {
    const std::filesystem::path corpus = std::filesystem::path(QUARNEL_SOURCE_DIR) / "fuzz" / "corpus";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), {}};
        KeyWalk walk;
        EXPECT_EQ(walk.Play(data.data(), data.size()), "") << entry.path();
        ++files;
    }
    // An empty folder would otherwise pass without having checked anything.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace quarnel::testing
