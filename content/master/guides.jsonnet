local byId = import 'byId.libsonnet';

local guideDef(guide) = {
  id: guide.id,
  type: 0,
  rsrcIds: std.range(1, std.length(guide.pages)),
  text: [page.text for page in guide.pages],
  calloutTexts: std.get(guide, 'callouts', []),
  guideCount: std.length(guide.pages) - 1,
};

{ guideMap: byId(std.map(guideDef, import 'guides.libsonnet')) }
