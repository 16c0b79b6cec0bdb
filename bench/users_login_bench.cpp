// SPDX-License-Identifier: GPL-3.0-or-later
// Log-in against a school's users file: N users, each with a full record and five lesson results.
// BM_UsersList: the users dialog's list (file read, deciphered, user names and passwords).
// BM_LogIn: the list, the chosen user's record and the password hash verified.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_folder.h"
#include "core/users/accounts.h"
#include "core/users/lesson_results.h"
#include "core/users/password.h"
#include "core/users/user_record.h"

using namespace teclora;
using teclora::bench::BenchFolder;

namespace {

IniStoreConfig config() {
    IniStoreConfig c = usersFileConfig({});
    c.dataFolder = BenchFolder::path().string();
    return c;
}

std::string fileFor(int users) {
    const std::string name = "users_" + std::to_string(users) + ".dat";
    if (std::filesystem::exists(BenchFolder::path() / name)) return name;
    const std::string hash = hashPassword("clave");  // one hash for all: hashing is not measured
    IniStore s(name, true, config());
    ErrorTally tally;
    for (int i = 1; i <= kTallySize; ++i) tally.setCounter(i, i * 3);
    for (int u = 0; u < users; ++u) {
        UserRecord r;
        r.name = "Alumno " + std::to_string(u);
        r.pwd = hash;
        r.nLeccion = 5;
        r.nErroresCaracteres = tally.text();
        r.look.fontName = "Courier New";
        writeUserRecord(s, r);
        for (int lesson = 1; lesson <= 5; ++lesson) {
            LessonResult res;
            res.nLeccion = lesson;
            res.nErroresCaracteres = r.nErroresCaracteres;
            res.fecha = "24.02.09 15:05:07";
            writeLessonResult(s, r.name, res, r.look);
        }
    }
    s.close();
    return name;
}

void BM_UsersList(benchmark::State& state) {
    const std::string file = fileFor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        IniStore s(file, false, config());
        auto users = listUsers(s);
        benchmark::DoNotOptimize(users);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UsersList)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_LogIn(benchmark::State& state) {
    const std::string file = fileFor(static_cast<int>(state.range(0)));
    const std::string chosen = "Alumno " + std::to_string(state.range(0) - 1);
    for (auto _ : state) {
        std::vector<UserEntry> users;
        {
            IniStore s(file, false, config());
            users = listUsers(s);
        }
        if (checkLogIn(users, chosen, "clave")) state.SkipWithError("refused");
        IniStore s(file, false, config());
        auto record = readUserRecord(s, chosen, {});
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_LogIn)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
