// Text pictures become the bitmaps of buttons and images, and formpictures writes them into the
// forms that the list names.

#include "tools/formpictures/FormPictures.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/classes/Graphics.h"
#include "platform/dfm/TextForm.h"
#include "tests/support/TempFolder.h"
#include "tools/formpictures/TextPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Joins four bytes stored lowest first, the order bitmap headers use: 76 00 00 00 in hex gives
// 118. The index is not checked here, so the caller must pass an offset with at least four bytes
// after it.
std::uint32_t LE32(const std::string& bytes, size_t at) {
    std::uint32_t value = 0;
    // Starts at the highest byte, so each shift by 8 makes room for the next lower one.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

// The palette index of pixel (x, y), counted from the top, of a 16-colour bitmap file.
int PixelOf(const std::string& file, int x, int y) {
    // In a bitmap file the width stands at byte 18, the height at 22, and the offset of the first
    // pixel row at 10.
    const int width = static_cast<int>(LE32(file, 18));
    const int height = static_cast<int>(LE32(file, 22));
    // Rows take 4 bits a pixel and are padded to a multiple of 4 bytes: widths 4 and 8 both give 4
    // bytes, width 9 would give 8.
    const size_t rowBytes = static_cast<size_t>((width * 4 + 31) / 32 * 4);
    // Rows are stored from the bottom up, so y = 0 of a picture 3 high is the third stored row, 8
    // bytes after the first when rows take 4 bytes.
    const size_t at = LE32(file, 10) + static_cast<size_t>(height - 1 - y) * rowBytes +
                      static_cast<size_t>(x / 2);
    // at() throws when the file is shorter than its header claims, so a truncated bitmap fails the
    // test instead of reading past the end.
    const auto byte = static_cast<unsigned char>(file.at(at));
    // Two pixels share a byte, the left one in the high four bits.
    return x % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

// Three picture rows only: the line with # and the blank line count for nothing, which the
// expected height of 3 relies on.
const char* const Arrow = "# an arrow\n"
                          "..k.\n"
                          "..RR\n"
                          "\n"
                          "..k.\n";

} // namespace

// Checks the file twice over: TBitmap must be able to load it, and its pixels are then read
// straight from the bytes, so an error shared by writer and loader would still show.
TEST(FormPicturesTest, ATextPictureBecomesASixteenColourBitmap) {
    const TPixels picture = ReadTextPicture(Arrow, "Arrow.pic");
    ASSERT_EQ(picture.Width, 4);
    ASSERT_EQ(picture.Height, 3);
    const std::string file = BitmapFile(picture);
    TBitmap bitmap;
    bitmap.LoadFromBytes(file);
    EXPECT_EQ(bitmap.Width(), 4);
    EXPECT_EQ(bitmap.Height(), 3);
    EXPECT_EQ(file.size(), LE32(file, 2)) << "the header gives the file's size";
    // Palette indexes as they stand in the file: k must come out as 0, R as 9 and a dot as 7.
    const int black = 0, red = 9, silver = 7;
    const int expected[3][4] = {{silver, silver, black, silver},
                                {silver, silver, red, red},
                                {silver, silver, black, silver}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(PixelOf(file, x, y), expected[y][x]) << x << "," << y;
}

// The disabled image is added to the right of the original, which doubles the width from 4 to 8.
// Shape pixels turn grey there, and a background pixel one right and one down of a shape pixel
// turns white. The pixel at (2, 1) thus whitens (3, 2), drawn at column 7 of the last row; (3, 1)
// also lies below and right of a shape pixel but belongs to the shape, so it stays grey.
TEST(FormPicturesTest, TheDisabledImageIsTheShapeInGreyWithAWhiteEdge) {
    const std::string file = BitmapFile(WithDisabledImage(ReadTextPicture(Arrow, "Arrow.pic")));
    const int grey = 8, white = 15, silver = 7, black = 0, red = 9;
    const int expected[3][8] = {{silver, silver, black, silver, silver, silver, grey, silver},
                                {silver, silver, red, red, silver, silver, grey, grey},
                                {silver, silver, black, silver, silver, silver, grey, white}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(PixelOf(file, x, y), expected[y][x]) << x << "," << y;
    // Glyphs and pictures are wrapped by different functions for the form, so each is read back by
    // its own reader and must return the bitmap file byte for byte.
    TBitmap glyph;
    glyph.ReadGlyphData(GlyphData(file));
    EXPECT_EQ(glyph.Width(), 8);
    EXPECT_EQ(glyph.Data(), file);
    TBitmap image;
    image.ReadPictureData(PictureData(file));
    EXPECT_EQ(image.Data(), file);
}

TEST(FormPicturesTest, ABadTextPictureIsReportedWithItsLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"..\n.x\n", "Bad.pic:2: 'x' in column 2 is no colour"},
        {"...\n..\n", "Bad.pic:2: a row of 2 pixels, the rows above have 3"},
        {"# nothing\n", "Bad.pic:1: the picture has no rows"},
    };
    for (const Case& c : cases) {
        // ADD_FAILURE does not end the test, so a case that raises no error still lets the
        // remaining ones run.
        try {
            ReadTextPicture(c.text, "Bad.pic");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const EParserError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

// Follows the whole path from list to form: find the updates, read the new text back, store it,
// and look again.
TEST(FormPicturesTest, TheListedPicturesAreWrittenIntoTheirForms) {
    TempFolder forms;
    const std::string form = "object F: TF\r\n"
                             "  object btnGo: TBitBtn\r\n"
                             "    Caption = '&Go'\r\n"
                             "  end\r\n"
                             "  object Logo: TImage\r\n"
                             "  end\r\n"
                             "end\r\n";
    forms.Write("F.txt", form);
    forms.Write("pictures/Arrow.pic", Arrow);
    // The list has a comment and a blank line between its entries, and both entries name F, so
    // their changes must be gathered into one update rather than two that would overwrite each
    // other.
    forms.Write("pictures/pictures.list", "# form object picture\nF btnGo Arrow\n\nF Logo Arrow\n");

    const auto updates = PendingFormUpdates(forms.Path());
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].FileName, forms / "F.txt");
    // The new text is parsed, so the checks rest on property values and not on how the text is
    // laid out.
    auto root = ReadTextForm(updates[0].Text);
    const std::string arrow = BitmapFile(ReadTextPicture(Arrow, "Arrow.pic"));
    const FormObject* button = root->FindChild("btnGo");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Find("Caption")->AsString(), "&Go");
    EXPECT_EQ(button->Find("Glyph.Data")->AsBinary(),
              GlyphData(BitmapFile(WithDisabledImage(ReadTextPicture(Arrow, "Arrow.pic")))));
    // Tells the button that its bitmap holds two images side by side; the TImage below gets the
    // plain arrow, without the disabled half.
    EXPECT_EQ(button->Find("NumGlyphs")->AsInteger(), 2);
    EXPECT_EQ(root->FindChild("Logo")->Find("Picture.Data")->AsBinary(), PictureData(arrow));
    EXPECT_EQ(TempFolder::Read(forms / "F.txt"), form) << "finding the updates writes nothing";

    // Storing the text must leave nothing to do. A result that differed on each pass would make
    // the form look out of date for ever.
    TempFolder::WriteFile(forms / "F.txt", updates[0].Text);
    EXPECT_TRUE(PendingFormUpdates(forms.Path()).empty()) << "a written form is up to date";
}

TEST(FormPicturesTest, AListEntryThatCannotBeMetIsReportedWithItsLine) {
    struct Case {
        const char* list;
        const char* message;
    };
    const Case cases[] = {
        {"F btnStop Arrow\n", "pictures.list:1: the form F has no object btnStop"},
        {"\nF lblName Arrow\n", "pictures.list:2: lblName is a TLabel, which holds no picture"},
        {"F btnGo\n", "pictures.list:1: expected a form, an object and a picture"},
    };
    for (const Case& c : cases) {
        TempFolder forms;
        forms.Write("F.txt", "object F: TF\r\n  object btnGo: TBitBtn\r\n  end\r\n"
                             "  object lblName: TLabel\r\n  end\r\nend\r\n");
        forms.Write("pictures/Arrow.pic", Arrow);
        forms.Write("pictures/pictures.list", c.list);
        try {
            PendingFormUpdates(forms.Path());
            ADD_FAILURE() << "no error for " << c.list;
        } catch (const EParserError& error) {
            // Only part of the message is compared, which leaves room for other text around it,
            // such as a folder.
            EXPECT_NE(error.Message().find(c.message), std::string::npos) << error.Message();
        }
    }
    // Kept out of the loop because a file that cannot be opened raises EFOpenError, not the
    // EParserError caught there.
    TempFolder forms;
    forms.Write("pictures/pictures.list", "F btnGo Missing\n");
    EXPECT_THROW(PendingFormUpdates(forms.Path()), EFOpenError) << "the form file is missing";
}
