// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The guides' one host: it asks the course windows that registered with it, in the order classic,
// Core, keyboard course, and passes the classic window's own answers (case, frame, hidden switches).

#include <array>
#include <functional>

#include "gui/guides/guide_host.h"

namespace teclora {

enum class GuideCourseSlot { Classic, Core, KeyboardCourse, Count_ };

class CourseGuideHost : public GuideHost {
  public:
    void setCourse(GuideCourseSlot slot, GuideCourseWindow* window) {
        courses_[static_cast<size_t>(slot)] = window;
    }
    // The classic window's answers; empty functions answer as if it were not there.
    std::function<bool()> caseMattersFn;
    std::function<std::optional<QRect>()> classicFrameFn;
    std::function<QMargins()> classicMarginsFn;
    std::function<void()> cond11Fn;
    std::function<void()> cond22Fn;

    bool caseMatters() const override { return caseMattersFn ? caseMattersFn() : false; }
    std::vector<GuideCourse> visibleCourses() const override {
        std::vector<GuideCourse> visible;
        for (const GuideCourseWindow* window : courses_) {
            if (window == nullptr) continue;
            if (auto course = window->guideCourse()) visible.push_back(*course);
        }
        return visible;
    }
    std::optional<QRect> classicFrame() const override {
        return classicFrameFn ? classicFrameFn() : std::nullopt;
    }
    QMargins classicFrameMargins() const override {
        return classicMarginsFn ? classicMarginsFn() : QMargins();
    }
    void guideClosed(Guide guide) override {
        for (GuideCourseWindow* window : courses_) {
            if (window != nullptr) window->guideClosed(guide);
        }
    }
    void LabelCond11Click() override {
        if (cond11Fn) cond11Fn();
    }
    void LabelCond22Click() override {
        if (cond22Fn) cond22Fn();
    }

  private:
    std::array<GuideCourseWindow*, static_cast<size_t>(GuideCourseSlot::Count_)> courses_{};
};

}  // namespace teclora
