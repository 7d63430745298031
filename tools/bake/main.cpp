// lumora-bake CONTENT_FOLDER OUTPUT_FOLDER
#include <cstdio>

#include "bake/bake.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: lumora-bake CONTENT_FOLDER OUTPUT_FOLDER\n", stderr);
    return 2;
  }
  lumora::log::SetFilter(lumora::log::Level::Warning);
  const std::vector<std::string> mistakes = lumora::Bake(argv[1], argv[2]).Run();
  for (const std::string& mistake : mistakes) std::fprintf(stderr, "%s\n", mistake.c_str());
  // A mistake in the content or a logged error gives 1, so a calling script can tell; 2 stands for
  // a wrong command line.
  return mistakes.empty() && lumora::log::ErrorCount() == 0 ? 0 : 1;
}
