/*
 * Hands the command line to the game and returns its exit status.
 */
#include "app/application.h"

int main(int argc, char** argv) { return game::RunApplication(argc, argv); }
