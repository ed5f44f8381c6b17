int a;
/* never
closed
