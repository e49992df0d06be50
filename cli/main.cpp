// pfhx: the command-line host of the plate-fin exchanger engine.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::puts("usage: pfhx --help");
        return argc < 2 ? 2 : 0;
    }
    std::fprintf(stderr, "pfhx: unknown command '%s' (try --help)\n", argv[1]);
    return 2;
}
