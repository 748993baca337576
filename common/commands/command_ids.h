#pragma once
// The identifiers of the commands that several programs have, spelled once
// for the whole suite: a command that does the same in two programs is
// named the same in both, so that menus, tests and tools reach it by one
// name. A command only one program has keeps an identifier of its own in
// the same form ("area.name", "damp.critical").

namespace commands::id {

// The file menu.
inline constexpr const char* FileNew = "file.new";
inline constexpr const char* FileOpen = "file.open";
inline constexpr const char* FileSave = "file.save";
inline constexpr const char* FileDxfImport = "file.dxf_import";
inline constexpr const char* FileClone = "file.clone";
inline constexpr const char* FileExit = "file.exit";

inline constexpr const char* EditUndo = "edit.undo";
inline constexpr const char* EditRedo = "edit.redo";

inline constexpr const char* CalcRun = "calc.run";
inline constexpr const char* CalcBatch = "calc.batch";
inline constexpr const char* CalcHistory = "calc.history";

// The outputs: the report printed, previewed, its print settings and PDF,
// and the files and copies of the results.
inline constexpr const char* OutputPrint = "output.print";
inline constexpr const char* OutputPreview = "output.preview";
inline constexpr const char* OutputPrintSettings = "output.print_settings";
inline constexpr const char* OutputPdf = "output.pdf";
inline constexpr const char* OutputBmp = "output.bmp";
inline constexpr const char* OutputCsv = "output.csv";
inline constexpr const char* OutputHtml = "output.html";
inline constexpr const char* OutputDxf = "output.dxf";
inline constexpr const char* OutputCad = "output.cad";
inline constexpr const char* OutputExcel = "output.excel";
inline constexpr const char* OutputClipCopy = "output.clip_copy";

// The settings menu's dialogs.
inline constexpr const char* SettingsCalculation = "settings.calculation";
inline constexpr const char* SettingsImage = "settings.image";
inline constexpr const char* SettingsLayers = "settings.layers";
inline constexpr const char* SettingsOptions = "settings.options";
inline constexpr const char* SettingsShortCutKeys = "settings.shortcut_keys";
inline constexpr const char* SettingsOutputTemplate = "settings.output_template";
inline constexpr const char* SettingsRecentDialog = "settings.recent_dialog";
inline constexpr const char* SettingsReloadGrades = "settings.reload_grades";
inline constexpr const char* SettingsReloadSections = "settings.reload_sections";

// The picture's own buttons for the settings dialogs (they end the
// animation or draw the picture first), and its right-button menu.
inline constexpr const char* PictureCalculationSettings = "picture.calculation_settings";
inline constexpr const char* PictureImageSettings = "picture.image_settings";
inline constexpr const char* PictureCopyImage = "picture.copy_image";
inline constexpr const char* PictureBack = "picture.back";
inline constexpr const char* PictureFit = "picture.fit";

// The picture's view tools.
inline constexpr const char* ViewFit = "view.fit";
inline constexpr const char* ViewBack = "view.back";
inline constexpr const char* ViewZoomMode = "view.zoom_mode";
inline constexpr const char* ViewMove = "view.move";
inline constexpr const char* ViewZoom = "view.zoom";

// The view menu's switches of what the picture shows.
inline constexpr const char* ViewMenuNodeNumbers = "view_menu.node_numbers";
inline constexpr const char* ViewMenuElementNumbers = "view_menu.element_numbers";
inline constexpr const char* ViewMenuMaterialNumbers = "view_menu.material_numbers";
inline constexpr const char* ViewMenuPointLoads = "view_menu.point_loads";
inline constexpr const char* ViewMenuDistributedLoads = "view_menu.distributed_loads";
inline constexpr const char* ViewMenuMomentLoads = "view_menu.moment_loads";
inline constexpr const char* ViewMenuMassPoints = "view_menu.mass_points";
inline constexpr const char* ViewMenuFlags = "view_menu.flags";
inline constexpr const char* ViewMenuMemberAxes = "view_menu.member_axes";
inline constexpr const char* ViewMenuDimensions = "view_menu.dimensions";
// The corner of the global axes: hidden, bottom right, bottom left, top
// left, top right.
inline constexpr const char* ViewMenuGlobalAxes[] = {
    "view_menu.global_axes.hidden", "view_menu.global_axes.bottom_right", "view_menu.global_axes.bottom_left",
    "view_menu.global_axes.top_left", "view_menu.global_axes.top_right"};
// The section figures: hidden, scaled to fit, at no scale.
inline constexpr const char* ViewMenuSectionShape[] = {
    "view_menu.section_shape.hidden", "view_menu.section_shape.auto_scale", "view_menu.section_shape.no_scale"};

// The view switches of the picture's buttons and keys.
inline constexpr const char* ViewSwitchNodeNumbers = "view_switch.node_numbers";
inline constexpr const char* ViewSwitchMaterialNumbers = "view_switch.material_numbers";
inline constexpr const char* ViewSwitchLoadImage = "view_switch.load_image";
inline constexpr const char* ViewSwitchSectionShape = "view_switch.section_shape";
inline constexpr const char* ViewSwitchMassPoints = "view_switch.mass_points";
inline constexpr const char* ViewSwitchFlags = "view_switch.flags";
inline constexpr const char* ViewSwitchReactions = "view_switch.reactions";
inline constexpr const char* ViewSwitchMarks = "view_switch.marks";
inline constexpr const char* ViewSwitchClearResults = "view_switch.clear_results";

inline constexpr const char* AnimationNextKind = "animation.next_kind";
inline constexpr const char* AnimationRunStop = "animation.run_stop";
inline constexpr const char* AnimationAviFile = "animation.avi_file";

// The load pattern whose results a continuous calculation shows.
inline constexpr const char* BatchResultNext = "batch_result.next";
inline constexpr const char* BatchResultPrevious = "batch_result.previous";

// The result grid: its selection copied, its column widths set back.
inline constexpr const char* ResultCopy = "result.copy";
inline constexpr const char* ResultResetWidths = "result.reset_widths";

}  // namespace commands::id
