#pragma once
// The section data files as the open and save commands, start-up and undo
// use them: a file read whole into a fresh content that the document then
// adopts, and the save of the document under a name of a known kind.

#include <functional>
#include <string>

#include "section/document/section_model.h"
#include "section/document/section_session.h"
#include "section/document/section_view.h"
#include "section/files/section_data_file.h"

namespace section {

// What the document runs while it adopts a read file, in this order: the
// outline pass over the new shape (topology, which also discards any mesh
// and clears the results), then, when the file holds a grid of both
// directions, the grid placement before the file's positions are put in.
// Either may be empty.
struct AdoptSteps {
  std::function<void(SectionModel&)> OutlinePass;
  std::function<void(SectionModel&)> PlaceGrid;
};

// Puts a read content in place of the model's: shape, dimensions,
// settings block, grid and mesh; no results; the view shows the whole shape
// again with an empty zoom history; the session's shape-check state is the
// outline pass's, and only the line integral is offered while it fails.
// The file names are the caller's.
void AdoptSectionFile(SectionModel& model, SectionSession& session, SectionViewState& view,
                      SectionFileContent content, const AdoptSteps& steps);

// Reads folder/name and adopts it, and the name becomes the session's
// (CurFileName, DataFileName, the data folder); an empty name does nothing.
// Throws textfile::FileError before anything has changed when the file
// cannot be read whole: the model, the names and the folder stay as they
// were.
void OpenSectionFile(SectionModel& model, SectionSession& session, SectionViewState& view, const std::string& folder,
                     const std::string& name, const AdoptSteps& steps);

// Saves the model as folder/name: the outline rounded to 0.001 mm, the
// file written in the kind of the name, then the name becomes the
// session's and the data-changed mark is cleared. Throws
// textfile::FileError (a name of no known kind, a file that cannot be
// written); the names, the mark and the file on disk then stay as they were.
void SaveSectionFile(SectionModel& model, SectionSession& session, const std::string& folder, const std::string& name);

}  // namespace section
