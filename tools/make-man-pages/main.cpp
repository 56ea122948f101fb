// Writes the manual page of each program, NAME.1, into the folder given.
#include "tools/cli/programs.h"
#include "tools/make-man-pages/man_page.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-man-pages FOLDER\n");
        return 2;
    }
    for (const tesmira::ProgramHelp* program : tesmira::Programs()) {
        const std::string path = std::string(argv[1]) + "/" + std::string(program->name) + ".1";
        std::ofstream out(path, std::ios::binary);
        // When the file could not be opened, the stream has already failed and this writes
        // nothing; the test after close() reports it.
        out << tesmira::ManPage(*program);
        // Closing flushes what is still buffered, so an error such as a full disk shows in the
        // test below; testing earlier could miss it.
        out.close();
        if (!out) {
            std::fprintf(stderr, "make-man-pages: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
