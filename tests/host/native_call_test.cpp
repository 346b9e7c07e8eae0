// The argument and result protocol of the native wrapper, seen from the host's side.
#include "host/native.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace kv::host {
namespace {

// The recorders are free functions with no object to write to, so what they see lives at namespace
// scope and stays until the next call overwrites it.
std::uint64_t calledHash = 0;
std::vector<std::uint64_t> pushed;
std::uint64_t answer[3] = {};

void recordInit(std::uint64_t hash) {
    calledHash = hash;
    // Each call starts with an empty list, so a test sees the arguments of the last call alone.
    pushed.clear();
}
void recordPush(std::uint64_t word) {
    pushed.push_back(word);
}
std::uint64_t* giveAnswer() {
    return answer;
}

class NativeCallTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = hostFunctions;
        hostFunctions.nativeInit = recordInit;
        hostFunctions.nativePush64 = recordPush;
        hostFunctions.nativeCall = giveAnswer;
        // Every byte starts as 0xAB, so a result read from bytes the test did not write comes out
        // wrong instead of passing as zero.
        std::memset(answer, 0xAB, sizeof answer);
    }
    void TearDown() override { hostFunctions = saved; }
    HostFunctions saved;
};

constexpr Native testNative{0x1122334455667788ULL, "TEST"};

TEST_F(NativeCallTest, ArgumentsTravelAsZeroExtendedWords) {
    const char* text = "STRING";
    std::int32_t out = 0;
    call(testNative, -1, 7u, true, 1.0f, -2.5f, text, &out);
    EXPECT_EQ(calledHash, 0x1122334455667788ULL);
    ASSERT_EQ(pushed.size(), 7u);
    EXPECT_EQ(pushed[0], 0x00000000FFFFFFFFULL) << "-1 is not sign-extended";
    EXPECT_EQ(pushed[1], 7u);
    EXPECT_EQ(pushed[2], 1u);
    EXPECT_EQ(pushed[3], 0x3F800000u);
    // The float's bits travel unchanged: -2.5 is -1.25 times 2, which gives sign 1, exponent 128
    // and fraction 0x200000, together 0xC0200000.
    EXPECT_EQ(pushed[4], 0xC0200000u);
    EXPECT_EQ(pushed[5], reinterpret_cast<std::uintptr_t>(text));
    EXPECT_EQ(pushed[6], reinterpret_cast<std::uintptr_t>(&out));
}

TEST_F(NativeCallTest, ResultsReadTheFirst32BitsOrAWholeVector) {
    const std::int32_t minusThree = -3;
    std::memcpy(answer, &minusThree, 4);
    EXPECT_EQ(call<std::int32_t>(testNative), -3);
    const float half = 0.5f;
    std::memcpy(answer, &half, 4);
    EXPECT_EQ(call<float>(testNative), 0.5f);
    // The upper half keeps its filling, so the whole word is nonzero and a bool made from all 64
    // bits would be true.
    std::memcpy(answer, "\0\0\0\0", 4);
    EXPECT_FALSE(call<bool>(testNative)) << "only the low 32 bits count, the rest is 0xAB";

    Vector3 v;
    v.x = 1.0f;
    v.y = 2.0f;
    v.z = -3.0f;
    std::memcpy(answer, &v, sizeof v);
    const Vector3 got = call<Vector3>(testNative);
    EXPECT_EQ(got.x, 1.0f);
    EXPECT_EQ(got.y, 2.0f);
    EXPECT_EQ(got.z, -3.0f);
}

} // namespace
} // namespace kv::host
