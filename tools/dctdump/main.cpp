// dctdump FILE.DCT: lists every word of a dictionary file in stored order, one a line, in UTF-8.
// It walks the graph the way the suggestions do, so a file it lists cleanly is one they can walk.

#include "dictionary/DCTFile.h"
#include "platform/CodePages.h"
#include "platform/Exceptions.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: dctdump FILE.DCT\n";
        return 2;
    }
    try {
        TDCTFile file(argv[1]);
        std::string out;
        file.ForEachWord([&](std::string_view word) {
            out += AnsiToUtf8(OemToAnsi(word));
            out += '\n';
            if (out.size() > 1 << 16) {
                std::cout << out;
                out.clear();
            }
        });
        std::cout << out << std::flush;
    } catch (const Exception& e) {
        std::cout << std::flush;
        std::cerr << "dctdump: " << e.Message() << "\n";
        return 1;
    }
    return 0;
}
