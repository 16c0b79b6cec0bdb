// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the on-screen guides need from the course windows that show them (the classic course, the Core
// course, the keyboard course): their options, their next character, their place on the screen, and
// somewhere to send the keys typed while a guide has the focus.

#include <QMargins>
#include <QRect>
#include <optional>
#include <vector>

namespace teclora {

// A course window taking the keys typed into a guide, unchanged.
class GuideKeyTarget {
  public:
    virtual ~GuideKeyTarget() = default;
    virtual void FormKeyPress(
        int ch) = 0;  // a CP1252 character, 13 for Enter, -1 for one the code page lacks
    virtual void FormKeyUp(int virtualKey) = 0;  // see virtualKey() in typing_keys.h
};

enum class Guide { Keyboard, Hands };

// How the classic window wants the guides framed: a standard caption bar instead of their own title
// bar (the classic appearance, the cork-board menu), above every other window (Basic Full Screen),
// with or without their "X" (SubZero hides it).
struct GuideFrame {
    bool standardCaption = false;
    bool onTop = false;
    bool closeLabel = true;
    bool operator==(const GuideFrame&) const = default;
};

// One visible course window, as the guides see it.
struct GuideCourse {
    GuideKeyTarget* keys = nullptr;
    bool fingerColours = false;        // its "Diferenciar teclas de cada dedo con colores" tick
    std::optional<int> nextCharacter;  // the character at its typing position, when it has one
};

// The default answers that no course window is visible.
class GuideHost {
  public:
    virtual ~GuideHost() = default;
    // The classic window's "Diferenciar Mayúsculas de minúsculas" tick, whichever window calls.
    virtual bool caseMatters() const { return false; }
    // The visible course windows, in the order classic, Core, keyboard course.
    virtual std::vector<GuideCourse> visibleCourses() const { return {}; }
    // The classic window's frame on the screen, when it is there; the guides sit below it.
    virtual std::optional<QRect> classicFrame() const { return std::nullopt; }
    // The classic window's caption bar and borders: a guide with a caption bar not yet on the screen
    // expects the same around itself.
    virtual QMargins classicFrameMargins() const { return {}; }
    // A guide closed itself (its "X"): the course windows untick their menu items.
    virtual void guideClosed(Guide) {}
    // The keyboard's W and B keys flip the classic window's second pair of hidden switches.
    virtual void LabelCond11Click() {}
    virtual void LabelCond22Click() {}
};

// A course window as the program-wide host asks it: what it shows the guides while it is visible.
class GuideCourseWindow {
  public:
    virtual ~GuideCourseWindow() = default;
    // Empty while the window is hidden.
    virtual std::optional<GuideCourse> guideCourse() const = 0;
    // A guide closed itself: untick the matching menu item (and store it, where the window does).
    virtual void guideClosed(Guide) {}
};

}  // namespace teclora
