// A sound's length read from its WAVE header, and the headers that are refused.
#include "platform/wave_length.h"

#include <gtest/gtest.h>

#include <string>

#include "support/cases.h"

namespace boxyard::test {
namespace {

// The lowest `size` bytes of the value, least significant first, as RIFF stores numbers:
// le(176400, 4) gives 10 B1 02 00 in hex.
std::string le(uint32_t value, int size) {
  std::string out;
  for (int i = 0; i < size; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

// The size is passed apart from the body so that a header can claim more than follows. The pad
// byte comes only when an odd size is true: "abc" takes 4 + 4 + 3 + 1 = 12 bytes, while an
// overstated chunk ends with its body.
std::string chunk(const std::string& id, const std::string& body, uint32_t size) {
  std::string out = id + le(size, 4) + body;
  if (size % 2 == 1 && body.size() == size) out += '\0';
  return out;
}
std::string chunk(const std::string& id, const std::string& body) {
  return chunk(id, body, static_cast<uint32_t>(body.size()));
}

std::string fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint32_t byteRate,
                uint16_t blockAlign, uint16_t bits) {
  return chunk("fmt ", le(tag, 2) + le(channels, 2) + le(rate, 4) + le(byteRate, 4) +
                           le(blockAlign, 2) + le(bits, 2));
}

// The size counts the four bytes of the kind and the chunks, but not "RIFF" or the size field.
std::string riff(const std::string& chunks, const std::string& kind = "WAVE") {
  return "RIFF" + le(static_cast<uint32_t>(4 + chunks.size()), 4) + kind + chunks;
}

// The fields agree with each other: 2 channels of 2 bytes make a frame of 4, and 44100 frames make
// 176400 bytes a second.
const std::string CdStereo = fmt(1, 2, 44100, 176400, 4, 16);
const std::string Mono8 = fmt(1, 1, 11025, 11025, 1, 8);

// A length of -1 stands for a refused header, which differs from 0, a valid file without sound.
struct Header : Case {
  std::string bytes;
  int64_t ms;
};

class WaveLength : public testing::TestWithParam<Header> {};

TEST_P(WaveLength, IsReadFromTheHeader) {
  const Header& h = GetParam();
  // The length is passed explicitly because the bytes contain zeros, at which a C string would
  // end.
  EXPECT_EQ(waveLengthMs(QByteArray(h.bytes.data(), static_cast<qsizetype>(h.bytes.size()))), h.ms);
}

// The expected length is data bytes over byte rate: 22200 / 11100 gives 2000 ms, and 5513 / 11025
// is 500.05 ms, shown as 500. The junk chunk's size is so near 2^32 that adding it to an offset in
// 32 bits could wrap around.
INSTANTIATE_TEST_SUITE_P(
    Wave, WaveLength,
    testing::Values(
        Header{{"a second of CD stereo"},
               riff(CdStereo + chunk("data", std::string(176400, 'x'))),
               1000},
        Header{{"half a second of 8-bit mono"},
               riff(Mono8 + chunk("data", std::string(5513, 'x'))),
               500},
        Header{{"an odd-sized chunk before the format is stepped over with its pad byte"},
               riff(chunk("LIST", "abc") + Mono8 + chunk("data", std::string(11025, 'x'))),
               1000},
        Header{{"data cut short by the end of the file counts as far as it goes"},
               riff(CdStereo + chunk("data", std::string(88200, 'x'), 176400)),
               500},
        Header{{"a compressed format is timed by its byte rate"},
               riff(fmt(0x11, 1, 22050, 11100, 512, 4) + chunk("data", std::string(22200, 'x'))),
               2000},
        Header{{"no sound at all"}, riff(CdStereo + chunk("data", "")), 0},
        Header{{"not a RIFF file"}, "hello, this is not a sound at all", -1},
        Header{
            {"a RIFF file that is not a WAVE"}, riff(CdStereo + chunk("data", "xxxx"), "AVI "), -1},
        Header{{"data before any format"}, riff(chunk("data", "xxxx") + CdStereo), -1},
        Header{
            {"a format chunk too short"}, riff(chunk("fmt ", "abcd") + chunk("data", "xxxx")), -1},
        Header{{"no data chunk"}, riff(CdStereo), -1},
        Header{{"a rate of zero"}, riff(fmt(1, 2, 0, 0, 4, 16) + chunk("data", "xxxx")), -1},
        Header{{"frames of no bytes"},
               riff(fmt(1, 2, 44100, 176400, 0, 16) + chunk("data", "xxxx")),
               -1},
        Header{{"a chunk claiming more than the file holds"},
               riff(chunk("junk", "", 0xFFFFFFF0U) + CdStereo + chunk("data", "xxxx")),
               -1},
        Header{{"an empty file"}, "", -1}),
    caseName<Header>);

}  // namespace
}  // namespace boxyard::test
