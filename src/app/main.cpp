// drilltrain: command line, backend choice and the script driver.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/Run.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return app::Run(args, std::cout, std::cerr);
}
