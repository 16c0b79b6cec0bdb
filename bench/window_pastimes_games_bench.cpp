// SPDX-License-Identifier: GPL-3.0-or-later
// One game step plus the repaint of the board, offscreen, for Buscaminas, Tetris and La serpiente: a
// cursor step and an opening on the largest minefield, a gravity step and a hard drop, a crawl step.
// Each step is followed by the repaint it asked for (the event loop paints the region the window
// marked), as a learner meets it; the "WholeBoard" cases repaint the whole board, the worst case.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWindow>
#include <memory>

#include "core/foundation/feedback_recording_player.h"
#include "pastime_context.h"
#include "window_bench_main.h"
#include "windows/tf_busca_minas.h"
#include "windows/tf_serpiente.h"
#include "windows/tf_tetris.h"

namespace {

using namespace teclora::pastimes;

struct Rig {
    QTemporaryDir folder;
    teclora::RecordingSoundPlayer sounds;
    std::unique_ptr<PastimeContext> context;
    Rig() {
        PastimeSetup setup;
        setup.dataFolder = folder.path().toStdString();
        context =
            std::make_unique<PastimeContext>(setup, &sounds, teclora::SoundModule::Program, true, nullptr);
    }
    void trim() {
        if (sounds.played.size() > 4096) sounds.clear();
    }
};

// A key press as the keyboard delivers it.
void key(QWidget& w, Qt::Key k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
}

void exposed(QWidget& w) {
    w.show();
    while (!w.windowHandle() || !w.windowHandle()->isExposed()) QApplication::processEvents();
}

// The repaint a step asked for (the event loop paints the marked region), or the whole board.
void repaint(QWidget& board, bool wholeBoard) {
    if (wholeBoard)
        board.repaint();
    else
        QApplication::processEvents();
}

void minesweeperCursor(benchmark::State& state, bool wholeBoard) {
    Rig rig;
    TFBuscaMinas w(*rig.context);
    w.chooseSize(MineSize::Large);
    exposed(w);
    w.openCell(15, 8);
    int n = 0;
    for (auto _ : state) {
        key(w, (n++ / 29) % 2 ? Qt::Key_Left : Qt::Key_Right);
        repaint(*w.board(), wholeBoard);
    }
}
void BM_MinesweeperCursorAndRepaint(benchmark::State& state) {
    minesweeperCursor(state, false);
}
void BM_MinesweeperCursorAndRepaintWholeBoard(benchmark::State& state) {
    minesweeperCursor(state, true);
}
BENCHMARK(BM_MinesweeperCursorAndRepaint)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_MinesweeperCursorAndRepaintWholeBoard)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_MinesweeperOpenAndRepaint(benchmark::State& state) {
    Rig rig;
    TFBuscaMinas w(*rig.context);
    w.chooseSize(MineSize::Large);
    exposed(w);
    int n = 0;
    for (auto _ : state) {
        if (w.game().over() || n % 40 == 0) w.playAgain();
        w.openCell(n % 30, (n * 7) % 16);
        QApplication::processEvents();
        rig.trim();
        ++n;
    }
}
BENCHMARK(BM_MinesweeperOpenAndRepaint)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// Empties the well before it fills: the measure is of steps and drops, not of games starting over.
void keepRoom(TFTetris& w) {
    Tetris& g = w.game();
    for (int x = 0; x < Tetris::kWidth; ++x) {
        if (g.at(x, Tetris::kHiddenRows + 8) != 0) {
            for (int y = 0; y < Tetris::kRows; ++y) g.setRow(y, "..........");
            return;
        }
    }
}

// A gravity step (a piece that rests locks on the next one), or a hard drop: the piece locks, rows
// may clear, the stack and the panel are painted anew.
void tetrisSteps(benchmark::State& state, bool drop, bool wholeBoard) {
    Rig rig;
    TFTetris w(*rig.context);
    exposed(w);
    w.start();
    for (auto _ : state) {
        keepRoom(w);
        if (drop)
            key(w, Qt::Key_Space);
        else
            w.TimerCaidaTimer();
        repaint(*w.board(), wholeBoard);
        rig.trim();
    }
}
void BM_TetrisStepAndRepaint(benchmark::State& state) {
    tetrisSteps(state, false, false);
}
void BM_TetrisStepAndRepaintWholeBoard(benchmark::State& state) {
    tetrisSteps(state, false, true);
}
void BM_TetrisDropAndRepaint(benchmark::State& state) {
    tetrisSteps(state, true, false);
}
BENCHMARK(BM_TetrisStepAndRepaint)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_TetrisStepAndRepaintWholeBoard)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_TetrisDropAndRepaint)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_SnakeStepAndRepaint(benchmark::State& state) {
    Rig rig;
    TFSerpiente w(*rig.context);
    exposed(w);
    const Qt::Key turns[] = {Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right};
    int n = 0;
    for (auto _ : state) {
        if (w.game().over()) w.playAgain();
        // A square path of side 6 keeps the snake clear of the walls and of itself.
        if (n % 6 == 0) key(w, turns[(n / 6) % 4]);
        w.TimerPasoTimer();
        QApplication::processEvents();
        rig.trim();
        ++n;
    }
}
BENCHMARK(BM_SnakeStepAndRepaint)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The processor time of one second with each pastime shown and paused mid-game: nothing should run.
void BM_PausedPastimesIdleSecond(benchmark::State& state) {
    Rig rig;
    TFBuscaMinas mines(*rig.context);
    TFTetris tetris(*rig.context);
    TFSerpiente snake(*rig.context);
    exposed(mines);
    exposed(tetris);
    exposed(snake);
    mines.openCell(4, 4);
    tetris.start();
    key(snake, Qt::Key_Up);
    mines.setPaused(true);
    tetris.setPaused(true);
    snake.setPaused(true);
    for (auto _ : state) state.counters["cpu_ms"] = idleProcessMilliseconds(1000);
}
BENCHMARK(BM_PausedPastimesIdleSecond)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

TECLORA_WINDOW_BENCHMARK_MAIN()
