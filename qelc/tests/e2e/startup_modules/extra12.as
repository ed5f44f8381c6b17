; A power-up routine: the reset code jumps here instead of start.
	processor	CHIP
	global	start,powerup
	psect	powerup,class=CODE,delta=2
powerup:
	ljmp	start
	end
