/*
 * Parses the command line into one of three subcommands and hands it to the command object, whose
 * result becomes the exit code. Output and errors go to separate streams.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/KestraleCommands.h"
#include "app/KestraleSession.h"

int main(int argc, char** argv) {
  std::string transcript, open, save, document;
  CLI::App program("Runs the Kestrale command server without a user interface.", "kestrale");
  program.require_subcommand(1);

  CLI::App* const replay =
      program.add_subcommand("replay", "Replay a transcript, and print or save the active document");
  replay->add_option("TRANSCRIPT", transcript, "The transcript")->required();
  replay->add_option("--open", open, "Open this document first")->type_name("DOCUMENT");
  replay->add_option("--save", save, "Save to this file instead of printing")->type_name("DOCUMENT");
  CLI::App* const dump = program.add_subcommand("dump", "Print a document");
  dump->add_option("DOCUMENT", document, "The document")->required();
  program.add_subcommand("requests", "List the requests that a transcript can name");
  // Returns from main on a parse error or a call for help, before a session is started.
  CLI11_PARSE(program, argc, argv);

  const KestraleSession session;
  KestraleCommands commands(std::cout, std::cerr);
  if (*replay) return commands.Replay(transcript, open, save);
  if (*dump) return commands.Dump(document);
  // Exactly one subcommand is required, so only "requests" is left here.
  return commands.ListRequests();
}
