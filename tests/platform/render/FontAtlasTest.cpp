#include "platform/render/FontAtlas.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"

using platform::core::LogCapture;
using platform::render::FontAtlas;

namespace {

// Font files come from the system's font folder or content: what is there is not always a
// font. Each of these fails with one error that names the path, and nothing blocks or crashes.
TEST(FontAtlas, RefusesFilesThatAreNotFonts) {
  const auto dir = std::filesystem::temp_directory_path() / ("font_paths_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto fifo = dir / "Pipe.ttf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto tiny = dir / "Tiny.ttf";
  std::ofstream(tiny) << "ttf";
  const auto junk = dir / "Junk.ttf";
  std::ofstream(junk) << std::string(4096, '\x7f');
  struct Case {
    const char* name;
    std::filesystem::path path;
  };
  const std::vector<Case> cases = {
      {"fifo", fifo}, {"directory", dir}, {"missing", dir / "Missing.ttf"}, {"three bytes", tiny}, {"junk", junk}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    FontAtlas atlas;
    EXPECT_FALSE(atlas.Load(c.path.string(), c.path.string()));
    EXPECT_FALSE(atlas.loaded());
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains(c.path.string())) << log.Text();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
