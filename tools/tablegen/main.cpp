// tablegen <Table>.tsv <Table>.dat: compiles one table at build time; errors fail the build.
// tablegen --check-references STAMP <Table>.tsv...: checks the references between tables.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "tools/tablegen/TableCompiler.h"

namespace {

// Prints its own error, so a caller only has to stop when it gets nullopt. An empty file is not an
// error here and comes back as an empty string. Binary mode hands the bytes on without newline
// translation.
std::optional<std::string> ReadTable(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path.string() << ": error: cannot read the table\n";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// tablegen --check-references STAMP <Table>.tsv...: the checks across tables; writes STAMP when clean.
int CheckReferences(int argc, char** argv) {
    std::vector<TableCompiler::Source> sources;
    // The first three arguments are the program, the flag and STAMP, so tables begin at index 3.
    for (int i = 3; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        auto text = ReadTable(path);
        if (!text) return 1;
        // The stem becomes the record name: "content/tables/TItem.tsv" gives "TItem".
        sources.push_back({path.stem().string(), std::move(*text), path.string()});
    }
    const auto errors = TableCompiler::CheckReferences(sources);
    for (const auto& error : errors) std::cerr << error << '\n';
    if (!errors.empty()) return 1;
    // Reached only when no reference dangles; each earlier return leaves STAMP as it was.
    std::ofstream(argv[2]) << "ok\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Tested before the plain count, because "--check-references STAMP" also makes argc 3 and
    // would otherwise be taken for an input and an output.
    if (argc >= 3 && std::string_view(argv[1]) == "--check-references") return CheckReferences(argc, argv);
    if (argc != 3) {
        std::cerr
            << "usage: tablegen <Table>.tsv <Table>.dat | tablegen --check-references STAMP <Table>.tsv...\n";
        return 2;
    }
    const std::filesystem::path input = argv[1], output = argv[2];
    std::error_code same;
    // Must come before the removal below, which would delete the source. Comparing canonical paths
    // catches two spellings of one path, such as "a/../T.tsv" and "T.tsv"; equivalent also catches
    // two links to one file.
    if (std::filesystem::weakly_canonical(input, same) == std::filesystem::weakly_canonical(output, same) ||
        std::filesystem::equivalent(input, output, same)) {
        std::cerr << output.string() << ": error: the output would overwrite the table it is compiled from\n";
        return 2;
    }
    auto text = ReadTable(input);
    if (!text) return 1;

    std::error_code ignored;
    std::filesystem::remove(output, ignored);  // never leave an old table behind a failed one
    const auto result = TableCompiler::Compile(input.stem().string(), *text, input.string());
    for (const auto& error : result.errors) std::cerr << error << '\n';
    if (!result.ok()) return 1;

    std::error_code error;
    // A bare "T.dat" has an empty parent, and there is no directory to create for it.
    if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path(), error);
    if (error) {
        std::cerr << output.parent_path().string() << ": error: " << error.message() << '\n';
        return 1;
    }
    // The bytes go to a neighbour of the output, "T.dat.tmp" for "T.dat", so a half-written file
    // never carries the output's name.
    const std::filesystem::path temporary = output.string() + ".tmp";
    {
        // The enclosing block closes the stream before the rename; Windows can refuse to rename a
        // file that is still open.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(result.bytes.data(), static_cast<std::streamsize>(result.bytes.size()));
        // Flushing brings out errors still hidden in the buffer. A failed open or write leaves the
        // stream failed too, so this one test covers all three.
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
