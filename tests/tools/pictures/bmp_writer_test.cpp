/*
 * Checks the BMP encoder twice over: byte by byte against the header and row layout, and by
 * letting Qt load the written file and comparing pixels. Both checks run for each size in the
 * table on the same generated pattern, whose pixels can be told apart. Two further tests cover an
 * empty picture and a folder that doesn't exist, which must throw.
 */
#include "bmp_writer.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QImage>
#include <QString>

#include "temp_folder.h"

namespace boxyard::pictures {
namespace {

// Reads a little-endian number, lowest byte first. The top byte is cast before the shift because a
// uint8_t is promoted to int, where shifting by 24 could reach the sign bit.
uint32_t read32(const std::vector<uint8_t>& bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
         static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// Every pixel different, so a swapped channel, a flipped row order or a lost pad byte shows.
Image pattern(int width, int height) {
  // Red depends only on x and green only on y. Both multipliers are odd, so values wrapped to 8
  // bits don't repeat within 256 columns or rows. Pixel (0, 0) is 5, 9, 200.
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.set(x, y,
                Rgb{static_cast<uint8_t>(x * 37 + 5), static_cast<uint8_t>(y * 53 + 9),
                    static_cast<uint8_t>((x + y) * 11 + 200)});
    }
  }
  return image;
}

// The stride is the stored row length: three bytes a pixel, rounded up to a multiple of four. A
// width of 153 gives 459 bytes, stored as 460.
struct SizeCase {
  int width;
  int height;
  uint32_t stride;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SizeCase& c, std::ostream* out) {
  *out << c.width << "x" << c.height;
}

class BmpSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(BmpSizes, HeaderDescribesAnUncompressedBottomUp24BitPicture) {
  const SizeCase c = GetParam();
  const std::vector<uint8_t> bytes = encodeBmp(pattern(c.width, c.height));
  // 54 is the 14-byte file header plus the 40-byte info header. This is an ASSERT because the
  // lines below index into the bytes and must not run past a short result.
  ASSERT_EQ(bytes.size(), 54 + c.stride * static_cast<uint32_t>(c.height));
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(read32(bytes, 2), bytes.size());
  EXPECT_EQ(read32(bytes, 10), 54u);  // pixels right after the headers
  EXPECT_EQ(read32(bytes, 14), 40u);  // BITMAPINFOHEADER
  EXPECT_EQ(read32(bytes, 18), static_cast<uint32_t>(c.width));
  EXPECT_EQ(read32(bytes, 22), static_cast<uint32_t>(c.height));  // positive: bottom-up
  EXPECT_EQ(bytes[26] | bytes[27] << 8, 1);                       // planes
  EXPECT_EQ(bytes[28] | bytes[29] << 8, 24);                      // bits per pixel
  EXPECT_EQ(read32(bytes, 30), 0u);                               // BI_RGB
  EXPECT_EQ(read32(bytes, 34), c.stride * static_cast<uint32_t>(c.height));
  // The first stored row is the bottom one, blue first.
  const Rgb bottomLeft = pattern(c.width, c.height).at(0, c.height - 1);
  EXPECT_EQ(bytes[54], bottomLeft.b);
  EXPECT_EQ(bytes[55], bottomLeft.g);
  EXPECT_EQ(bytes[56], bottomLeft.r);
  // Looks at the first stored row. At width 1 the pixel takes bytes 0 to 2 of the row and byte 3
  // is the one pad byte.
  for (uint32_t pad = static_cast<uint32_t>(c.width) * 3; pad < c.stride; ++pad) {
    EXPECT_EQ(bytes[54 + pad], 0) << "pad byte " << pad;
  }
}

TEST_P(BmpSizes, QImageReadsBackTheSamePixels) {
  const SizeCase c = GetParam();
  const Image original = pattern(c.width, c.height);
  const testing::TempFolder folder;
  const std::filesystem::path file = folder.path() / "pattern.bmp";
  writeBmp(file, original);

  QImage loaded;
  ASSERT_TRUE(loaded.load(QString::fromStdString(file.string()), "BMP"));
  ASSERT_EQ(loaded.width(), c.width);
  ASSERT_EQ(loaded.height(), c.height);
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      const QRgb p = loaded.pixel(x, y);
      const Rgb want = original.at(x, y);
      // The extra parentheses keep the commas inside the braces from splitting the macro's
      // arguments.
      ASSERT_EQ((Rgb{static_cast<uint8_t>(qRed(p)), static_cast<uint8_t>(qGreen(p)),
                     static_cast<uint8_t>(qBlue(p))}),
                want)
          << "at " << x << "," << y;
    }
  }
  // No ".part" file may remain next to the finished picture.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "pattern.bmp.part"));
}

// Widths 1, 2, 3 need 3, 2, 1 pad bytes; 4 and 48 need none.
INSTANTIATE_TEST_SUITE_P(Widths, BmpSizes,
                         ::testing::Values(SizeCase{1, 1, 4}, SizeCase{2, 3, 8}, SizeCase{3, 2, 12},
                                           SizeCase{4, 5, 12}, SizeCase{48, 48, 144},
                                           SizeCase{153, 89, 460}));

TEST(BmpWriter, RefusesAnEmptyPicture) {
  EXPECT_THROW(encodeBmp(Image(0, 4)), std::invalid_argument);
}

// The parent folder "missing" was never created, and writeBmp must report that rather than create
// it.
TEST(BmpWriter, ReportsAFolderThatCannotBeWritten) {
  const testing::TempFolder folder;
  EXPECT_THROW(writeBmp(folder.path() / "missing" / "x.bmp", Image(2, 2)), std::runtime_error);
}

}  // namespace
}  // namespace boxyard::pictures
