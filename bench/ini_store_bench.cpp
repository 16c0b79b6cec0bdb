// The users file of a school: N users, each a user section of 37 keys and 20 lesson-result
// sections. One cycle = open with holdOpen (read, decipher, check), one user's full save
// (37 WriteString), close (encipher and rewrite, the old file kept as the backup).
//
// Beside each cycle, in the same run and folder, the floor: writing the same number of bytes to
// a new file and waiting for the disk (write + fsync + close), which no save can beat. The ratio
// cycle / floor is the save's cost beyond the file's size; it should stay flat as the file grows.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "core/foundation/ini_store.h"

namespace fs = std::filesystem;
using teclora::IniStore;
using teclora::IniStoreConfig;

namespace {

const std::vector<std::string>& userKeys() {
    static const std::vector<std::string> keys = {"NLineas",
                                                  "Idioma",
                                                  "Espanol_Con_Lecciones_Ingles",
                                                  "Ingles_Con_Lecciones_Espanol",
                                                  "pwd",
                                                  "NLeccion",
                                                  "NAciertos",
                                                  "NErrores",
                                                  "NSegundos",
                                                  "NPalabras",
                                                  "NLinea",
                                                  "PosEnLinea",
                                                  "NCurso",
                                                  "NErrores_Caracteres",
                                                  "RutaFile",
                                                  "Form1_Left",
                                                  "Form1_Top",
                                                  "Form1_Width",
                                                  "Form1_Height",
                                                  "FTeclado_Left",
                                                  "FTeclado_Top",
                                                  "FManos_Left",
                                                  "FManos_Top",
                                                  "FTeclado_visible",
                                                  "FManos_visible",
                                                  "Menu_Corcho",
                                                  "Font_Name",
                                                  "Font_Size",
                                                  "Font_Color",
                                                  "Font_fsStrikeOut",
                                                  "Font_fsItalic",
                                                  "Font_fsUnderline",
                                                  "Font_fsBold",
                                                  "ConSonido_Teclas",
                                                  "ConSonido_Errores",
                                                  "VerResultados",
                                                  "UtilizarIntro"};
    return keys;
}

std::string tally() {
    std::string t;
    for (int i = 0; i < 105; ++i) t += (i ? "|" : "") + std::to_string(i % 7);
    return t;
}

std::string valueFor(const std::string& key, int n) {
    if (key == "NErrores_Caracteres") return tally();
    if (key == "pwd")
        return "$argon2id$v=19$m=65536,t=2,p=1$c29tZXNhbHRzb21lc2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNo";
    if (key == "Font_Name") return "Courier New";
    if (key == "RutaFile") return "/home/alumno/Documentos/texto.txt";
    return std::to_string(n);
}

void writeUser(IniStore& store, const std::string& name, int n) {
    for (const auto& key : userKeys()) store.writeString(name, key, valueFor(key, n));
}

fs::path makeFile(int users, IniStoreConfig& cfg) {
    const fs::path dir = teclora::bench::BenchFolder::path();
    cfg.dataFolder = dir.string();
    const fs::path file = dir / ("users_" + std::to_string(users) + ".dat");
    if (fs::exists(file)) return file;
    IniStore store(file.string(), true, cfg);
    for (int u = 0; u < users; ++u) {
        const std::string name = "Alumno" + std::to_string(u);
        writeUser(store, name, u);
        for (int lesson = 1; lesson <= 20; ++lesson) {
            const std::string section =
                name + "_Estos_son_los_resultados_de_la_leccion_" + std::to_string(lesson);
            store.writeInteger(section, "NLineas", 15);
            store.writeInteger(section, "NLeccion", lesson);
            store.writeString(section, "Fecha_Hora",
                              "Realizado el martes, 9 de enero de 2024 a las 10:15 AM");
            store.writeString(section, "Fecha", "24.01.09 10:15:32");
            for (const auto& key : userKeys()) {
                if (key != "pwd" && key != "NLineas" && key != "NLeccion")
                    store.writeString(section, key, valueFor(key, lesson));
            }
        }
    }
    store.close();
    return file;
}

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The floor: `bytes` written to a new file in `folder` and flushed to the disk. The file is
// removed afterwards, outside the time measured.
double writeAndFsyncMs(const fs::path& folder, const std::string& bytes) {
    std::string name = (folder / "floor.XXXXXX").string();
    const auto start = Clock::now();
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return 0;
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
    const double ms = millisecondsSince(start);
    ::unlink(name.c_str());
    return ms;
}

void BM_UsersFileSaveCycle(benchmark::State& state) {
    IniStoreConfig cfg;
    cfg.buffers = std::make_shared<teclora::FileBufferPool>();  // as the program's stores share one
    const fs::path file = makeFile(static_cast<int>(state.range(0)), cfg);
    std::stringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    const std::string bytes = content.str();
    int n = 0;
    double cycleMs = 0;
    double floorMs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        IniStore store(file.string(), true, cfg);
        ++n;
        writeUser(store, "Alumno" + std::to_string(n % state.range(0)), n);
        store.close();
        cycleMs += millisecondsSince(start);
        state.PauseTiming();
        floorMs += writeAndFsyncMs(file.parent_path(), bytes);
        state.ResumeTiming();
    }
    state.counters["file_MB"] = static_cast<double>(fs::file_size(file)) / 1e6;
    state.counters["floor_ms"] = benchmark::Counter(floorMs, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = floorMs > 0 ? cycleMs / floorMs : 0;
}
// A cycle writes tens of megabytes and waits for the disk: single runs vary with what else the
// machine writes, so each size is repeated and reported as median and spread.
void repeated(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(7)->ReportAggregatesOnly(true);
    b->ComputeStatistics("min",
                         [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    b->ComputeStatistics("max",
                         [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

BENCHMARK(BM_UsersFileSaveCycle)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Apply(repeated);

void BM_UsersFileOpenOnly(benchmark::State& state) {
    IniStoreConfig cfg;
    cfg.buffers = std::make_shared<teclora::FileBufferPool>();
    const fs::path file = makeFile(static_cast<int>(state.range(0)), cfg);
    for (auto _ : state) {
        IniStore store(file.string(), false, cfg);
        benchmark::DoNotOptimize(store.readString("Alumno1", "NLeccion", ""));
    }
}
BENCHMARK(BM_UsersFileOpenOnly)->Arg(2000)->Arg(4000)->Apply(repeated);

}  // namespace
