// Starts the game in the play scene in a window nobody sees and looks at the picture as a player
// would.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Pixel {
    int r, g, b;
    int Distance(const Pixel& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

class Picture {
public:
    explicit Picture(const std::string& file) {
        int channels = 0;
        unsigned char* data = stbi_load(file.c_str(), &width, &height, &channels, 3);
        if (data) pixels.assign(data, data + static_cast<size_t>(width) * height * 3);
        stbi_image_free(data);
    }
    Pixel At(int x, int y) const {  // from the top left
        const unsigned char* p = &pixels[(static_cast<size_t>(y) * width + x) * 3];
        return {p[0], p[1], p[2]};
    }
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
};

TEST(ScreenshotTest, PlaySceneShowsSkyAndTheFiveVitalBars) {
    auto dir = std::filesystem::temp_directory_path() / ("survival-shot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto shot = (dir / "play.png").string();
    std::string command =
        "env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 "
        "XDG_DATA_HOME='" +
        dir.string() + "' '" SURVIVAL_BINARY "' --screenshot '" + shot +
        "' --frames 10 --scene PlayerInfo > '" + (dir / "log.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (dir / "log.txt");

    Picture p(shot);
    ASSERT_EQ(p.width, 1136);
    ASSERT_EQ(p.height, 640);

    // Not blank: the picture holds many colours.
    std::vector<int> seen;
    for (int y = 0; y < p.height; y += 8)
        for (int x = 0; x < p.width; x += 8) {
            Pixel px = p.At(x, y);
            int key = (px.r / 16) << 8 | (px.g / 16) << 4 | (px.b / 16);
            if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
        }
    EXPECT_GE(seen.size(), 6u) << "the frame is nearly one colour";

    // The sky (or the fog that hides it) fills the top between the bars and the clock: one colour,
    // and not black.
    Pixel sky = p.At(400, 4);
    EXPECT_GT(sky.r + sky.g + sky.b, 60) << "black sky: nothing was drawn";
    for (int x = 300; x < 480; x += 6)
        for (int y = 0; y < 12; y += 3) EXPECT_LE(p.At(x, y).Distance(sky), 12) << "at " << x << "," << y;

    // The vital bars, full, 220 x 16 from (16, 16), one every 22 pixels down.
    const Pixel bars[] = {{217, 38, 38}, {242, 153, 26}, {51, 140, 242}, {77, 204, 77}, {242, 230, 51}};
    for (int i = 0; i < 5; ++i) {
        int y = 16 + 22 * i + 8;
        for (int x : {24, 120, 228})
            EXPECT_LE(p.At(x, y).Distance(bars[i]), 24) << "bar " << i << " at x " << x;
        EXPECT_GT(p.At(244, y).Distance(bars[i]), 60) << "bar " << i << " ends at 236";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
