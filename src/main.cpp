/*
 * Starts the application with the command line and version, returning its result.
 */
#include "platform/app/Application.h"

int main(int argc, char** argv) {
    return Application::Main(argc, argv, VELKARN_VERSION);
}
