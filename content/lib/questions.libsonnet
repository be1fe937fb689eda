// The makings of the question bank. A question is a row [genre, difficulty, question, answer, wrong, wrong, wrong]: the
// answer first, so that the server shuffles the options itself.
{
  // One question for each row [subject, answer, difficulty] of a table; the wrong options are other rows' answers.
  table(genre, ask, rows)::
    local answers = std.uniq(std.sort([row[1] for row in rows]));
    local count = std.length(answers);
    [
      local right = rows[i][1];
      local at = std.find(right, answers)[0];
      [genre, rows[i][2], ask(rows[i][0]), right] + [answers[(at + step * (1 + i % 3)) % count] for step in [1, 2, 3]]
      for i in std.range(0, std.length(rows) - 1)
    ],

  // Questions written out whole: [question, answer, wrong, wrong, wrong, difficulty].
  written(genre, rows):: [[genre, row[5], row[0], row[1], row[2], row[3], row[4]] for row in rows],

  // Fails the build on a row that a player could not answer fairly.
  checked(bank, genres)::
    local DIFFICULTIES = 5;
    local fault(row) =
      if std.length(row) != 7 then 'a row without four options'
      else if std.length(std.uniq(std.sort(row[3:]))) != 4 then 'options repeated'
      else if !std.member(genres, row[0]) then 'an unknown genre'
      else if row[1] < 0 || row[1] >= DIFFICULTIES then 'a difficulty out of range'
      else null;
    local faults = [row[2] + ': ' + fault(row) for row in bank if fault(row) != null];
    local questions = [row[2] for row in bank];
    assert faults == [] : std.join('\n', faults);
    assert std.length(std.uniq(std.sort(questions))) == std.length(questions) : 'a question is repeated';
    assert std.length(bank) >= 400 : 'the bank holds only ' + std.length(bank) + ' questions';
    assert std.uniq(std.sort([row[1] for row in bank])) == std.range(0, DIFFICULTIES - 1) : 'a difficulty has no question';
    bank,
}
