// tablegen <Table>.tsv <Table>.dat: compiles one table at build time; errors fail the build.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/tablegen/TableCompiler.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tablegen <Table>.tsv <Table>.dat\n";
        return 2;
    }
    const std::filesystem::path input = argv[1], output = argv[2];
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        std::cerr << input.string() << ": error: cannot read the table\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();

    std::error_code ignored;
    std::filesystem::remove(output, ignored);  // never leave an old table behind a failed one
    const auto result = TableCompiler::Compile(input.stem().string(), text.str(), input.string());
    for (const auto& error : result.errors) std::cerr << error << '\n';
    if (!result.ok()) return 1;

    std::error_code error;
    if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path(), error);
    if (error) {
        std::cerr << output.parent_path().string() << ": error: " << error.message() << '\n';
        return 1;
    }
    const std::filesystem::path temporary = output.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(result.bytes.data(), static_cast<std::streamsize>(result.bytes.size()));
        if (!out.flush()) {
            std::cerr << temporary.string() << ": error: cannot write the table\n";
            return 1;
        }
    }
    std::filesystem::rename(temporary, output, error);
    if (error) {
        std::cerr << output.string() << ": error: " << error.message() << '\n';
        return 1;
    }
    return 0;
}
