// The people of the library. A character's id is also the number of its art.
local theme = import 'theme.libsonnet';

local character(id, name, icon, color) = { id: id, name: name, icon: icon, color: color };

[
  character(1, 'Quill', 'owl', '#e8b84a'),
  // The player, who is shown as one of the next two.
  character(2, 'Reader', 'cowled', theme.rim) { genderCharaIds: [3, 4] },
  character(3, 'Reader', 'swordman', theme.blue),
  character(4, 'Reader', 'swordwoman', theme.pink),
  // The hat's brim is wide: the figure is drawn smaller, so that the brim stays on the screen at the right.
  character(5, 'Master Folio', 'wizard-face', theme.purple) { span: 0.76 },
  character(6, 'Vellum', 'cat', theme.teal),
  character(7, 'The Blot', 'spectre', theme.red),
]
