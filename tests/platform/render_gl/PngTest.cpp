// Built only into test binaries that link the GL back end (see GlLinkTest.cpp).
#ifdef VELKARN_HAS_RENDER_GL
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/render/gl/Png.h"

namespace {

std::string TempFile(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name)).string();
}

}  // namespace

// Textures keep rows bottom-up, files top-down: a picture written and read back is the
// same picture, corners where they were.
TEST(Png, APictureWrittenReadsBackTheSame) {
    Texture picture(7, 5, Color::White);
    picture.SetPixel(0, 0, Color::Red);   // lower left
    picture.SetPixel(6, 4, Color::Blue);  // upper right
    picture.SetPixel(3, 2, {0, 1, 0, 0.5f});
    std::string path = TempFile("png-roundtrip.png");
    std::string error;
    ASSERT_TRUE(WritePng(path, picture, &error)) << error;
    Texture back = ReadPng(path, &error);
    std::filesystem::remove(path);
    ASSERT_EQ(back.Width(), 7) << error;
    ASSERT_EQ(back.Height(), 5);
    EXPECT_EQ(back.Pixels(), picture.Pixels());
    EXPECT_EQ(back.GetPixel(0, 0), Color::Red);
}

TEST(Png, FailuresSayWhatWentWrong) {
    std::string error;
    EXPECT_FALSE(WritePng("/no/such/folder/shot.png", Texture(2, 2), &error));
    EXPECT_NE(error.find("/no/such/folder/shot.png"), std::string::npos) << error;
    EXPECT_FALSE(WritePng(TempFile("empty.png"), Texture(), &error));
    EXPECT_NE(error.find("empty"), std::string::npos) << error;
    Texture missing = ReadPng("/no/such/picture.png", &error);
    EXPECT_EQ(missing.Width(), 0);
    EXPECT_NE(error.find("/no/such/picture.png"), std::string::npos) << error;
}

#endif  // VELKARN_HAS_RENDER_GL
