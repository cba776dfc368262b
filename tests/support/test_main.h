// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Several Qt Test classes in one test program. Each tst_*.cpp file ends with one of the macros
// below instead of Qt's QTEST_*MAIN; the program's main() (test_main.cpp) runs the classes named
// on its command line, or all of them, each with its own Qt Test report, and exits non-zero when
// any of them failed:
//
//     tests_features                          every class of the program, one after the other
//     tests_features tst_crops_models         one class, by its file's name or its class name
//     tests_features TestCropsModels addCrop  Qt Test's own arguments follow the class
//
// The files of a program share one link: each keeps its helpers (a `Screen`, a `Fixture`) in an
// anonymous namespace, or the linker would silently keep one file's inline functions for both.
// Only the test class itself, named after its file, stays outside.

#include <QObject>

#include <functional>
#include <memory>

/// The application object a test class needs, as QTEST_APPLESS_MAIN, QTEST_GUILESS_MAIN and
/// QTEST_MAIN would make it. A program that runs classes of several kinds at once makes the
/// richest one.
enum class TestApplication { None, Core, Gui };

struct TestClass
{
    /// The class name, as Qt Test reports it.
    const char *name;
    /// The source file (its base name selects the class too).
    const char *file;
    TestApplication application;
    std::function<std::unique_ptr<QObject>()> create;
    /// Runs once before the application object and any thread exist, and after it is gone.
    std::function<void()> prepare;
    std::function<void()> finish;
};

/// Adds a class to the program's list; returns its place in it.
int registerTestClass(const char *name, const char *file, TestApplication application,
                      std::function<std::unique_ptr<QObject>()> create, std::function<void()> prepare = {},
                      std::function<void()> finish = {});

#define TILLORY_TEST_CLASS_IMPL(TestObject, application, ...)                                                     \
    [[maybe_unused]] const int registered##TestObject = registerTestClass(                                       \
        #TestObject, __FILE__, application, [] { return std::make_unique<TestObject>(); } __VA_OPT__(, ) __VA_ARGS__);

/// A test class that needs the graphical application (QTEST_MAIN).
#define TILLORY_TEST_MAIN(TestObject) TILLORY_TEST_CLASS_IMPL(TestObject, TestApplication::Gui)
/// A test class that needs a QCoreApplication (QTEST_GUILESS_MAIN).
#define TILLORY_TEST_GUILESS_MAIN(TestObject) TILLORY_TEST_CLASS_IMPL(TestObject, TestApplication::Core)
/// A test class that needs no application object (QTEST_APPLESS_MAIN).
#define TILLORY_TEST_APPLESS_MAIN(TestObject) TILLORY_TEST_CLASS_IMPL(TestObject, TestApplication::None)
/// A QCoreApplication class with work before the application exists and after it is gone.
#define TILLORY_TEST_GUILESS_MAIN_AROUND(TestObject, prepare, finish)                                             \
    TILLORY_TEST_CLASS_IMPL(TestObject, TestApplication::Core, prepare, finish)
